#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/label.h"
#include "engine/canvas/text/label_size_group.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "support/canvas_probe.h"

namespace vantor {
namespace {

class CanvasLayout : public testing::Test {
 protected:
  Ref<RectTransform> RectOf(std::string_view name) {
    return Scene::Root().FindDescendant(name)->GetComponent<RectTransform>();
  }

  // As (x, y, width, height).
  Vec4 Place(std::string_view name) {
    const Rect rect = RectOf(name)->WorldRect();
    return {rect.position, rect.size};
  }

  EngineHarness _harness{{.windowSize = {1080, 1920}}};
};

TEST_F(CanvasLayout, PresetsAndMarginsPlaceARectangleAsSoonAsItIsMade) {
  const std::pair<std::string, Vec4> cases[] = {
      {R"("size": [200, 100])", {440, 910, 200, 100}},
      {R"("anchor": "TopRight", "position": [-48, -20], "size": [200, 100])",
       {832, 1800, 200, 100}},
      {R"("anchor": "Top", "pivot": [0.5, 0.5], "size": [200, 100])", {440, 1870, 200, 100}},
      {R"("anchor": "Stretch", "margins": [10, 20, 30, 40])", {10, 20, 1040, 1860}},
      {R"("anchor": "StretchBottom", "margins": 48, "position": [0, 60], "size": [0, 100])",
       {48, 60, 984, 100}},
      {R"("anchor": "StretchRight", "size": [80, 0])", {1000, 0, 80, 1920}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto canvas = SpawnCanvas(
        _harness, R"({"name": "A", "components": {"RectTransform": {)" + fields + "}}}");
    EXPECT_EQ(Place("A"), expected) << fields;
    DestroyNow(canvas);
  }
}

TEST_F(CanvasLayout, PositionsOffsetsAndSizesAreViewsOfOneState) {
  SpawnCanvas(_harness, R"({"name": "Parent", "components": {"RectTransform": {"size": [400, 400]}},
    "children": [{"name": "A", "components": {
      "RectTransform": {"anchor": "TopRight", "size": [100, 50]}}}]})");
  const auto rect = RectOf("A");
  Node& node = rect->GetNode();

  rect->SetAnchoredPosition({-10, -20});
  EXPECT_EQ(node.LocalPosition(), Vec3(190, 180, 0));

  node.SetLocalPosition({0, 0, 0});
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(-200, -200));

  rect->SetOffsetMax({0, 0});
  EXPECT_EQ(rect->OffsetMin(), Vec2(-300, -250));
  EXPECT_EQ(rect->SizeDelta(), Vec2(300, 250));

  // A move that nobody has read back yet still follows its anchor.
  node.SetPosition({540, 960, 0});
  RectOf("Parent")->SetSize({600, 400});
  EXPECT_EQ(node.LocalPosition(), Vec3(100, 0, 0));

  const Ref<Node> other = Instantiate(node.Parent(), {.parent = node.Root()});
  other->GetComponent<RectTransform>()->SetSize({800, 400});
  node.SetParent(other, Keep::Local);
  EXPECT_EQ(node.LocalPosition(), Vec3(200, 0, 0));
}

TEST_F(CanvasLayout, TheCanvasFollowsTheLetterboxedPictureUntilGivenAFactor) {
  const auto canvas = SpawnCanvas(_harness, R"({"name": "A", "components": {
    "RectTransform": {"anchor": "TopLeft", "size": [200, 100]}}})");
  Screen::Current().SetWindowSize({1400, 960});
  _harness.RunFrames();
  EXPECT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
  EXPECT_EQ(Place("A"), Vec4(0, 910, 100, 50));

  canvas->GetComponent<CanvasScaler>()->SetScaleFactor(2);
  EXPECT_EQ(Place("A"), Vec4(0, 760, 400, 200));
}

TEST_F(CanvasLayout, NestedStacksFitTheirActiveChildrenInOneFrame) {
  SpawnCanvas(_harness, R"({"name": "Column", "components": {
      "RectTransform": {"anchor": "BottomLeft"},
      "VerticalLayout": {"spacing": 10, "padding": 5, "align": "Right",
                         "fitWidth": true, "fitHeight": true}},
    "children": [
      {"name": "Row", "components": {"RectTransform": {"size": [0, 50]},
                                     "HorizontalLayout": {"spacing": 20, "fitWidth": true}},
       "children": [
        {"components": {"RectTransform": {"size": [100, 50]}}},
        {"active": false, "components": {"RectTransform": {"size": [100, 50]}}},
        {"components": {"RectTransform": {"size": [100, 50], "ignoreLayout": true}}},
        {"name": "Last", "components": {"RectTransform": {"size": [60, 30]}}}]},
      {"name": "Foot", "components": {"RectTransform": {"size": [40, 20]}}}]})");
  _harness.RunFrames();

  EXPECT_EQ(Place("Column"), Vec4(0, 0, 190, 90));
  EXPECT_EQ(Place("Last"), Vec4(125, 45, 60, 30));
  EXPECT_EQ(Place("Foot"), Vec4(145, 5, 40, 20));
}

TEST_F(CanvasLayout, AGridFillsRowsFromTheTopLeft) {
  const std::pair<std::string, Vec4> cases[] = {
      {R"("constraint": "Flexible")", {110, 0, 100, 50}},
      {R"("constraint": "FixedColumnCount", "constraintCount": 4)", {0, 0, 100, 50}},
      {R"("constraint": "FixedRowCount", "constraintCount": 1)", {440, 0, 100, 50}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto canvas = SpawnCanvas(_harness, R"({"name": "Grid", "components": {
        "RectTransform": {"anchor": "BottomLeft", "size": [320, 0]},
        "GridLayout": {"cellSize": [100, 50], "spacing": [10, 10], "fitHeight": true, )" +
                                                  fields + "}}}");
    for (const char* name : {"0", "1", "2", "3", "4"}) {
      Node::Create(name, canvas->Find("Grid"))->AddComponent<RectTransform>();
    }
    _harness.RunFrames();
    EXPECT_EQ(Place("4"), expected) << fields;
    DestroyNow(canvas);
  }
}

class CanvasText : public CanvasLayout {
 protected:
  Ref<Label> MakeLabel(const std::string& fields) {
    return SpawnCanvas(_harness, R"({"components": {"RectTransform": {"size": [300, 130]},
                                     "Label": {"size": 50, )" +
                                     fields + "}}}")
        ->GetComponentInChildren<Label>();
  }
};

TEST_F(CanvasText, WrapsAtSpacesAndBetweenIdeographsButNeverInsideAWord) {
  const struct {
    std::string text;
    int lines;
    bool overflows;
  } cases[] = {
      {"Go", 1, false},
      {"Go\nfaster", 2, false},
      {"Upgrade engine", 2, false},
      {"Upgrade engine power", 3, true},
      {"Unbreakablewords", 1, true},
      {"点击屏幕开始比赛吧", 2, false},
      {"", 0, false},
  };
  const auto label = MakeLabel(R"("autoSize": false)");
  for (const auto& [text, lines, overflows] : cases) {
    label->SetText(text);
    EXPECT_EQ(label->LineCount(), lines) << text;
    EXPECT_EQ(label->Overflows(), overflows) << text;
  }
}

// Texts that the game ships, with the places where a line may begin marked by hand ('|', and after
// every space), set in boxes from one line wide down to the widest word: no line may begin
// elsewhere, whatever the dictionary of the line breaker thinks a word is.
TEST_F(CanvasText, BreaksTheTextsOfEveryScriptOnlyBetweenWords) {
  const struct {
    const char* language;
    const char* marked;
  } cases[] = {
      {"fr",
       "Pour jouer, accepte les Conditions d’utilisation de Vantor Games et confirme avoir lu la "
       "Politique de confidentialité."},
      {"de",
       "Deine Autos sind gespeichert, aber Münzen aus einem unfertigen Level gehen verloren."},
      {"ru", "Машины сохранены, а монеты незавершённого уровня пропадут."},
      {"ru", "Извини за неудобства. Прими это с нашей благодарностью!"},
      {"ko",
       "플레이하려면 Vantor Games\u2060의 이용 약관에 동의하고 개인정보 처리방침을 읽었음을 "
       "확인해 주세요."},
      {"ko", "자동차는 저장되어 있어요. 끝내지 못한 레벨의 코인은 사라져요."},
      {"ko", "별을 눌러 Vantor\u2060를 평가해 주세요."},
      {"ja",
       "プレイするには、|Vantor Games |の|利用|規約に|同意して、|プライバシー|ポリシーを|読んだ|"
       "ことを|確認してね。"},
      {"ja",
       "クルマは|保存されて|いるよ。\nクリアし\u2060て|いない|レベルの|コインは|なくなるよ。"},
      {"ja", "迷惑を|かけて|ごめんね。|おわびの|品を|どうぞ！"},
      {"zh", "开始|游戏|前，|请|接受 Vantor Games |的|使用|条款，|并|确认|你|已|阅读|隐私|政策。"},
      {"zh", "你的|车辆|已|保存，|但|未|完成|关卡|的|金币|会|丢失。"},
      {"zh", "抱歉|给|你|带来|不便，|请|收下|这|份|心意！"},
      {"th",
       "ก่อน|เริ่ม|เล่น โปรด|ยอมรับ ข้อ\u2060กำหนด\u200B|การ\u2060ใช้\u2060งาน|ของ Vantor Games "
       "และ|ยืนยัน|ว่า|ได้|อ่าน นโยบาย|ความ\u2060เป็น\u2060ส่วน\u2060ตัว|แล้ว"},
      {"th", "บันทึก|รถ|ของ|คุณ|ไว้|แล้ว แต่|เหรียญ|จาก|ด่าน|ที่|ยัง|ไม่|ผ่าน|จะ|หาย|ไป"},
      {"th", "ขออภัย|ใน|ความ|ไม่|สะดวก โปรด|รับ|ของ\u2060ขวัญ|นี้!"},
      {"th", "ขอบคุณ|ที่|รับ\u2060ชม รับ|เหรียญ|ไป\u2060เลย!"},
  };
  const auto label = MakeLabel(R"("autoSize": false)");
  for (const auto& [language, marked] : cases) {
    CanvasSystem::Current().LineBreaks().SetLanguage(language);
    const LineStarts text = ReadLineStarts(marked);
    // No word need be broken in a box as wide as the widest.
    const std::u32string whole = DecodeUtf8(text.text);
    label->GetRect().SetSize({5000, 2000});
    float widest = 0;
    size_t begin = 0;
    for (const size_t end : text.starts) {
      label->SetText(EncodeUtf8(whole.substr(begin, end - begin)));
      widest = std::max(widest, label->TextSize().x);
      begin = end;
    }
    label->SetText(EncodeUtf8(whole.substr(begin)));
    widest = std::max(widest, label->TextSize().x);
    label->SetText(text.text);
    const float full = label->TextSize().x;
    for (float width = full; width >= widest; width *= 0.85f) {
      label->GetRect().SetSize({width + 1, 2000});
      EXPECT_THAT(BreaksOutside(*label, text.starts), testing::IsEmpty())
          << language << " at " << width << ": " << text.text;
    }
    EXPECT_GE(label->LineCount(), 3) << text.text;
  }
}

// Thai writes a word joiner inside a compound that its dictionary would part, and a zero-width
// space where it misses the start of a word.
TEST_F(CanvasText, InvisibleBreakMarksTakeNoRoomAndGuideTheLineBreaks) {
  const struct {
    const char* text;
    const char* shown;
    int lines;
  } cases[] = {
      {"ข้อ|กำหนด", "ข้อกำหนด", 2},
      {"ข้อ\u2060กำหนด", "ข้อกำหนด", 1},
      {"แล้ว\u200B|กลับ", "แล้วกลับ", 2},
  };
  CanvasSystem::Current().LineBreaks().SetLanguage("th");
  const auto label = MakeLabel(R"("autoSize": false)");
  for (const auto& [marked, shown, lines] : cases) {
    const LineStarts text = ReadLineStarts(marked);
    label->GetRect().SetSize({1000, 130});
    label->SetText(shown);
    const float width = label->TextSize().x;
    label->SetText(text.text);
    EXPECT_FLOAT_EQ(label->TextSize().x, width) << marked;
    EXPECT_FALSE(label->LacksGlyph()) << marked;

    label->GetRect().SetSize({width * 0.7f, 130});
    EXPECT_EQ(label->LineCount(), lines) << marked;
    EXPECT_THAT(BreaksOutside(*label, text.starts), testing::IsEmpty()) << marked;
  }
}

TEST_F(CanvasText, AWordIsBrokenOnlyWhereItFitsAtNoAllowedSize) {
  CanvasSystem::Current().LineBreaks().SetLanguage("ko");
  const auto label = MakeLabel(R"("text": "개인정보", "minSize": 30)");
  label->GetRect().SetSize({1000, 130});
  const float width = label->TextSize().x;

  label->GetRect().SetSize({width * 0.9f, 130});
  EXPECT_EQ(label->LineCount(), 1);
  EXPECT_LT(label->ShownFontSize(), 50);

  label->GetRect().SetSize({width * 0.3f, 130});
  EXPECT_EQ(label->LineCount(), 2);
  EXPECT_EQ(label->ShownFontSize(), 30);
  EXPECT_FALSE(label->Overflows());
  EXPECT_THAT(BreaksInsideWords(*label), testing::ElementsAre("개인/정보"));
}

TEST_F(CanvasText, AutoSizeShrinksJustEnoughAndNoFurtherThanTheMinimum) {
  const auto label = MakeLabel(R"("text": "Unbreakablewords", "minSize": 20)");
  EXPECT_FALSE(label->Overflows());
  EXPECT_GT(label->TextSize().x, 280);

  label->GetRect().SetSize({40, 130});
  EXPECT_EQ(label->ShownFontSize(), 20);
  EXPECT_TRUE(label->Overflows());
}

TEST_F(CanvasText, ASizeGroupShowsItsActiveLabelsAtTheSizeThatFitsTheLongest) {
  const auto label = [](const char* name, const char* text) {
    return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": [200, 60]}},
                             "Label": {{"size": 50, "text": "{}"}}}}}})",
                       name, text);
  };
  const Ref<Node> canvas = SpawnCanvas(
      _harness, R"({"name": "Row", "components": {"RectTransform": {},
                    "LabelSizeGroup": {"labels": ["Short", "Long", "Hidden"]}}, "children": [)" +
                    label("Short", "Go") + "," + label("Long", "Legendary") + "," +
                    label("Hidden", "Unbelievablylong") + "]}," + label("Alone", "Legendary"));
  const auto labelOf = [&](std::string_view name) {
    return canvas->FindDescendant(name)->GetComponent<Label>();
  };
  canvas->FindDescendant("Hidden")->SetActive(false);
  _harness.RunFrames();

  const float longest = labelOf("Alone")->ShownFontSize();
  EXPECT_LT(longest, 50);
  EXPECT_EQ(labelOf("Long")->ShownFontSize(), longest);
  EXPECT_EQ(labelOf("Short")->ShownFontSize(), longest);
  EXPECT_THAT(TextFaults(*canvas), testing::IsEmpty());

  // Laid out again frame after frame, a settled group breaks no text anew.
  const int refits = labelOf("Long")->Refits() + labelOf("Short")->Refits();
  _harness.RunFrames(10);
  EXPECT_EQ(labelOf("Long")->Refits() + labelOf("Short")->Refits(), refits);

  labelOf("Long")->SetText("Rare");
  _harness.RunFrames();
  EXPECT_EQ(labelOf("Short")->ShownFontSize(), 50);
}

TEST_F(CanvasText, KnownTagsTakeNoRoomAndOthersAreShown) {
  const auto label = MakeLabel(R"("fitWidth": true)");
  const auto widthOf = [&](std::string text) {
    label->SetText(std::move(text));
    return label->TextSize().x;
  };
  const float plain = widthOf("Race");
  EXPECT_FLOAT_EQ(widthOf("<color=#FF0000FF><i>Race</i></color></color>"), plain);
  EXPECT_FLOAT_EQ(widthOf("<size=200%>Race"), 2 * plain);
  EXPECT_FLOAT_EQ(widthOf("<size=25>Race</size>"), plain / 2);
  EXPECT_GT(widthOf("<b>Race</b>"), plain);
  EXPECT_GT(widthOf("<color=nope>Race"), 2 * plain);
  EXPECT_GT(widthOf("<<i>Race"), plain);

  _harness.RunFrames();
  EXPECT_EQ(label->GetRect().Size().x, label->TextSize().x);
}

TEST_F(CanvasText, FallsBackForEveryScriptAndReportsWhatNoFontHas) {
  const auto label = MakeLabel(R"("text": "Ação Гараж โรงรถ 车库 ガレージ 차고\nﺏﺁﺮﻣ ךסומ गैराज")");
  EXPECT_FALSE(label->LacksGlyph());
  label->SetText("\U000E0FFF\U0010FFF0");
  EXPECT_TRUE(label->LacksGlyph());
  EXPECT_TRUE(_harness.Logged().Lines(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace vantor
