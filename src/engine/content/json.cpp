/*
 * Turns JSON text into a Value and back. Parsing feeds the events of nlohmann's SAX parser to a
 * builder, which keeps a stack of the containers still open and adds each value to the innermost
 * one. Printing walks the value recursively and appends to a single string. Both directions stop
 * at the same nesting depth and report trouble by throwing, so neither hands back a partial
 * result.
 */
#include "engine/content/json.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

// Far beyond any real file, and far short of what would overflow the stack of a recursive walk.
constexpr size_t kMaxDepth = 128;

// Builds values straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value TakeRoot() { return std::move(_root); }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  // The largest int64_t is 9223372036854775807. A literal of 9223372036854775808 no longer fits
  // and becomes a double, which may round it, rather than wrapping to a negative number.
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value))
                                         : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(size_t) override { return Open(MakeDictionary()); }
  bool key(std::string& text) override {
    _key = std::move(text);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Value::List({})); }
  bool end_array() override { return Close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    // The library's messages open with a bracketed identifier and a space; cutting after the first
    // space leaves the readable part. With no space, find gives npos, and npos + 1 wraps to 0,
    // which keeps the whole message.
    const std::string_view message = error.what();
    const std::string_view withoutId = message.substr(message.find(' ') + 1);
    throw FormatError(EncodeUtf8(DecodeUtf8(withoutId)));
  }

 private:
  // Places a finished scalar or a newly opened container: as the root when nothing is open, at the
  // end of an open list, or under the pending _key of an open object.
  bool Put(Value value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (const auto list = _open.back().Try<ListPtr>()) {
      (*list)->push_back(std::move(value));
    } else {
      Dictionary& object = *_open.back().As<DictionaryPtr>();
      // Readers differ on which of the two counts, so the text has no one meaning.
      if (object.Contains(_key))
        throw FormatError(Format("the key \"{0}\" is given twice", Log::Untrusted(_key)));
      object.Set(_key, std::move(value));
    }
    return true;
  }

  bool Open(Value container) {
    if (_open.size() == kMaxDepth) throw FormatError("the JSON is nested too deeply");
    // The container joins its parent before it is filled. At this moment _key is still its own
    // key, which the keys inside it will overwrite. Parent and stack hold pointers to the same
    // container, so what is added through the stack shows up in the parent.
    Put(container);
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Value _root;
  // The containers from the root down to the innermost open one; its size is the current depth.
  ValueList _open;
  std::string _key;
};

// Written by hand, since saves are printed on every physics step and a document tree costs several
// times as much.
class Printer {
 public:
  explicit Printer(JsonStyle style) : _isIndented(style == JsonStyle::Indented) {}

  std::string TakeText() { return std::move(_text); }

  void Print(const Value& value) {
    using enum Value::Kind;
    switch (value.GetKind()) {
      case Null:
        _text += "null";
        break;
      case Bool:
        _text += value.As<bool>() ? "true" : "false";
        break;
      case Int32:
      case Enum:
        PrintWhole(value.As<int32_t>());
        break;
      case Int64:
        PrintWhole(value.As<int64_t>());
        break;
      case Float:
      case Double:
        PrintReal(value);
        break;
      case Text:
        PrintText(*value.Peek<std::string>());
        break;
      case Object:
        PrintText(value.ToString());
        break;
      case List:
        PrintAll('[', **value.Peek<ListPtr>(), ']');
        break;
      case Dictionary:
        PrintAll('{', **value.Peek<DictionaryPtr>(), '}');
        break;
    }
  }

 private:
  void Print(const Dictionary::Entry& entry) {
    PrintText(entry.first);
    _text += _isIndented ? ": " : ":";
    Print(entry.second);
  }

  // Serves lists and dictionaries alike, as the type of the item picks the Print overload.
  // Indented, a list of 1 and 2 gives "[", "  1,", "  2" and "]" on four lines, while an empty one
  // stays "[]".
  template <class Items>
  void PrintAll(char open, const Items& items, char close) {
    if (++_depth > kMaxDepth) throw FormatError("the value is nested too deeply");
    _text += open;
    bool isEmpty = true;
    for (const auto& item : items) {
      if (!std::exchange(isEmpty, false)) _text += ',';
      BreakLine();
      Print(item);
    }
    // Comes before the last line break, so that the closing bracket lines up with the line that
    // opened it.
    --_depth;
    if (!isEmpty) BreakLine();
    _text += close;
  }

  void PrintReal(const Value& value) {
    if (!std::isfinite(value.Number().value_or(0))) {
      if (_isIndented) throw FormatError(Format("{0} is no number that a file can hold", value));
      return Print(Value());
    }
    const std::string digits = value.ToString();
    _text += digits;
    // A real such as 5 may come out as "5", which would read back as an integer, so it is written
    // "5.0".
    if (digits.find_first_of(".E") == std::string::npos) _text += ".0";
  }

  template <class Whole>
  void PrintWhole(Whole number) {
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error code needs no check.
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    _text.append(digits.begin(), end);
  }

  void PrintText(std::string_view text) {
    // A stray byte would make the whole file unreadable.
    const bool isAscii = std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    const std::string mended = isAscii ? std::string() : EncodeUtf8(DecodeUtf8(text));
    // A view into either the argument or the mended copy, which must therefore live until the loop
    // ends.
    std::string_view rest = isAscii ? text : mended;

    // The two strings run in parallel: the character at one position in the first is written as a
    // backslash and the character at that position in the second. A newline stands at index 4 and
    // gives "\n".
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    _text += '"';
    // What needs no escape goes in as a run, not character by character.
    while (!rest.empty()) {
      const auto special = std::ranges::find_if(rest, [](char character) {
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and pass for control characters.
        return static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\';
      });
      const size_t plain = static_cast<size_t>(special - rest.begin());
      _text.append(rest.substr(0, plain));
      if (plain == rest.size()) break;
      const char character = rest[plain];
      if (const size_t escape = kEscaped.find(character); escape != std::string_view::npos) {
        _text += {'\\', kEscapes[escape]};
      } else {
        _text += fmt::format("\\u{:04x}", static_cast<int>(character));
      }
      rest.remove_prefix(plain + 1);
    }
    _text += '"';
  }

  void BreakLine() {
    if (_isIndented) _text.append("\n").append(2 * _depth, ' ');
  }

  bool _isIndented;
  size_t _depth = 0;
  std::string _text;
};

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  // The returned flag can be ignored, because parse_error throws instead of returning false.
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

std::string PrintJson(const Value& value, JsonStyle style) {
  Printer printer(style);
  printer.Print(value);
  return printer.TakeText();
}

}  // namespace vantor
