/*
 * Turns a sprite, a tint and an optional fill into quads or a fan for the painter. Paint works out
 * the area, then takes one of three ways: a sector for radial fills, nine cells for a sprite with
 * a border, or a single quad. Linear fills shorten the area before the last two, and an image
 * without a fill counts as filled to the right by 1.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/canvas/graphics/canvas_painter.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Image);

namespace {

constexpr Rect kWhole = {{0, 0}, {1, 1}};

bool IsRadial(FillMethod method) {
  return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

// The part of an area that a linear fill covers; no shorter than `least`, as far as there is room.
Rect FilledPart(Rect area, FillMethod method, float amount, Vec2 least = {}) {
  const int axis = method == FillMethod::Up || method == FillMethod::Down;
  // With borders of 20 in all, an area 100 long and an amount of 0.5, the length is 60, halfway
  // from 20 to 100.
  const float length = Lerp(std::min(least[axis], area.size[axis]), area.size[axis], amount);
  if (method == FillMethod::Left || method == FillMethod::Down) {
    // These two grow from the far edge, so the start moves and the right or upper edge stays.
    area.position[axis] += area.size[axis] - length;
  }
  area.size[axis] = length;
  return area;
}

// Where a ray from the middle of the unit square leaves it; degrees clockwise from the top.
Vec2 EdgePoint(float degrees) {
  const Vec2 ray(std::sin(degrees * kDegreesToRadians), std::cos(degrees * kDegreesToRadians));
  // Dividing by the longer component puts the point on the edge: 45 degrees gives the corner (1,
  // 1), 90 gives (1, 0.5).
  return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

// The middle of the unit square, then its edge from one angle round to the other.
std::vector<Vec2> Sector(float from, float sweep) {
  from = Repeat(from, 360);
  std::vector<Vec2> points = {Vec2(0.5f), EdgePoint(from)};
  // Corners passed on the way need points of their own, or the fan would cut them off. From 0 with
  // a sweep of 180 it adds those at 45 and 135.
  for (int corner = 45; corner < from + sweep; corner += 90) {
    if (corner > from) points.push_back(EdgePoint(corner));
  }
  points.push_back(EdgePoint(from + sweep));
  return points;
}

void PaintSliced(CanvasPainter& painter, const Sprite& sprite, const Rect& area, float scale,
                 Color color) {
  // Borders shrink alike on both axes when there is no room for them, so that corners stay round.
  const Insets& border = sprite.Border();
  // The lower bound of 1 avoids dividing by zero where an axis has no border. Borders of 40 in an
  // area 20 wide leave room for a scale of 0.5.
  const Vec2 room = area.size / glm::max(border.Total(), 1.0f);
  scale = std::min({scale, room.x, room.y});
  if (scale <= 0) return;

  const Vec2 cuts[] = {area.position, area.position + border.Lower() * scale,
                       area.Max() - border.Upper() * scale, area.Max()};
  const Vec2 parts[] = {Vec2(0), border.Lower() / sprite.Size(),
                        1.0f - border.Upper() / sprite.Size(), Vec2(1)};
  // Detail is chosen for the scale of the corners, not for the stretched middle.
  const Patch patch = painter.PatchOf(&sprite, sprite.Size() * scale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const Vec2* lines) {
        const Vec2 min(lines[x].x, lines[y].y);
        return Rect{min, Vec2(lines[x + 1].x, lines[y + 1].y) - min};
      };
      painter.DrawQuad(patch, cell(cuts), cell(parts), color);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (!_sprite) return;
  GetRect().SetAnchorMax(GetRect().AnchorMin());
  GetRect().SetSizeDelta(_sprite->Size());
}

ImageType Image::Type() const {
  // A fill goes before a border here, though Paint still slices a bordered sprite under a linear
  // fill.
  if (_fill) return ImageType::Filled;
  return HasBorder() ? ImageType::Sliced : ImageType::Simple;
}

// NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

void Image::Paint(CanvasPainter& painter) {
  const Rect area = Area();
  const FillMethod method = _fill.value_or(FillMethod::Right);
  // Clamped again because Describe exposes the field itself, past the setter.
  const float amount = _fill ? Clamp01(_fillAmount) : 1;
  if (Alpha() <= 0 || amount <= 0 || !painter.Sees(area)) return;

  if (IsRadial(method)) {
    const float sweep = 360 * amount;
    // A sector always runs clockwise, so the other direction starts a sweep earlier: a quarter at
    // angle 0 runs from -90 to 0.
    const float from = method == FillMethod::Clockwise ? _fillAngle : _fillAngle - sweep;
    painter.DrawFan(painter.PatchOf(_sprite.get(), area.size), area, Sector(from, sweep),
                    GetColor());
  } else if (HasBorder()) {
    const Rect part = FilledPart(area, method, amount, _sprite->Border().Total() * _borderScale);
    PaintSliced(painter, *_sprite, part, _borderScale, GetColor());
  } else {
    // Area and picture are cut alike, so the fill uncovers the picture instead of squeezing it.
    painter.DrawQuad(painter.PatchOf(_sprite.get(), area.size), FilledPart(area, method, amount),
                     FilledPart(kWhole, method, amount), GetColor());
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("preserveAspect", _preserveAspect);
  fields("borderScale", _borderScale);
  fields("fill", _fill);
  fields("fillAmount", _fillAmount);
  fields("fillAngle", _fillAngle);
}

bool Image::HasBorder() const { return _sprite && _sprite->Border().Total() != Vec2(0); }

Rect Image::Area() const {
  const Rect rect = GetRect().LocalRect();
  if (!_preserveAspect || !_sprite) return rect;
  // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 rectangle is shown 100 by 50,
  // centred.
  const Vec2 fit = rect.size / _sprite->Size();
  const Vec2 size = _sprite->Size() * std::min(fit.x, fit.y);
  return {rect.Center() - size * 0.5f, size};
}

}  // namespace vantor
