/*
 * Drives the player's car by planning when to press and release one finger. Steer runs once a
 * frame: it surveys a new level, lets the outlook watch the traffic, and every tenth of a second
 * asks Decide for one more choice. Decide gathers the car, the road and the forecast traffic into
 * a Situation and lets a Planner search it, with the most careful settings first. Choices wait in
 * a queue as long as the reaction delay before they reach the input. Drive and DriveUntil run this
 * loop frame by frame until a stop, a condition or a time limit.
 */
#include "support/road/test_driver.h"

#include <span>
#include <unordered_set>

#include "data/cars/data_unit_vantor.h"
#include "data/stats/settings.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"
#include "support/engine_harness.h"
#include "support/road/road_survey.h"

namespace vantor {

namespace {

constexpr float kStep = 0.1f;
// With steps of 0.1 seconds, a full plan looks 6 seconds ahead.
constexpr int kHorizon = 60;
// The seconds by which the car's body follows a change of its speed.
constexpr float kLag = 0.03f;
// Added to how far the car can get, for its own size and the margins.
constexpr float kReachSlack = 10;
// After this many seconds without headway, the driver accepts a narrower gap.
constexpr float kPatience = 3;
// How far the car has to get from its last mark before the patience clock starts again.
constexpr float kHeadway = 12;

// How careful a plan has to be. The driver takes the first of these that allows one.
struct Care {
  // Metres kept clear around the car.
  float margin;
  // While false, MustHold rules out letting go on a crossing.
  bool mayBrakeOnCrossings;
  // While false, a pursuer that gets too close counts as a hit; while true, the gap to it is
  // ignored.
  bool mayStopWhenChased;
};

// Sorted from careful to bold. Impatience skips three at most, so the last three can be tried at
// any time.
constexpr Care kCares[] = {
    {1.6f, false, false}, {1, false, false},  {1, true, false},
    {0.5f, true, false},  {0.3f, true, true}, {0, true, true},
};

struct Pursuer {
  float halfLength;
  Outlook::Following following;
};

struct Motion {
  float distance;
  float speed;
  // Of a pursuer behind: metres from its middle to the car's, and its set speed.
  float pursuerGap = 0;
  float pursuerSpeed = 0;
};

// Refers to the road and to the driver's pending queue, so it must not outlive the decision it was
// built for.
struct Situation {
  const PlayerRoad& road;
  Footprint car;
  // Where the other vehicles near the road are, at each step from now.
  std::vector<std::vector<Footprint>> traffic;
  const std::deque<bool>& decided;
  float topSpeed;
  float acceleration;
  float braking;
  std::optional<Pursuer> pursuer;
};

// Whether the finger is down, for each step from now.
using Plan = std::deque<bool>;

// A depth-first search through the finger's next steps. It tries first what the preferred plan
// does, and holding where that has run out.
class Planner {
 public:
  // Good for one Find only, since the tried motions and the longest plan stay in the object.
  Planner(const Situation& situation, Care care, Plan preferred)
      : _situation(situation), _care(care), _preferred(std::move(preferred)) {}

  // As many safe steps as there are, up to the horizon.
  Plan Find(Motion motion) {
    // The result is not needed: when no branch reaches the horizon, the longest one found is still
    // the answer.
    Search(motion);
    return _longest;
  }

 private:
  bool Search(Motion motion) {
    // Nothing is left to avoid beyond the end of the road, so the rest of the plan is filled with
    // holding and counts as complete.
    if (motion.distance > _situation.road.Length()) _steps.resize(kHorizon, true);
    if (_steps.size() > _longest.size()) _longest = _steps;
    const int step = static_cast<int>(_steps.size());
    if (step == kHorizon) return true;

    // Steps still in the reaction queue cannot be changed. With a delay of 0.3 seconds, steps 0 to
    // 2 are fixed and step 3 is the first open one.
    const bool isOpen = step >= std::ssize(_situation.decided);
    const bool first = step >= std::ssize(_preferred) || _preferred[step];
    for (const bool hold : {first, !first}) {
      // A fixed step follows only its decided value. An open step may try both, except letting go
      // where the road demands holding.
      if (isOpen ? !hold && MustHold(motion) : hold != _situation.decided[step]) continue;
      const Motion next = Advance(motion, hold);
      // Fixed steps skip these checks, because rejecting them would leave no plan at all.
      if (isOpen && (!IsNew(next, step + 1) || IsHit(next, step + 1))) continue;
      _steps.push_back(hold);
      if (Search(next)) return true;
      _steps.pop_back();
    }
    return false;
  }

  bool MustHold(Motion motion) const {
    const PlayerRoad::Metre& road = _situation.road.At(motion.distance);
    return road.isJump || (road.isCrossing && !_care.mayBrakeOnCrossings);
  }

  // Uses the mean of the old and new speed for the distance. From speed 10 with an acceleration of
  // 20, one held step ends at 12 and covers 1.1 times the traction. A limit of zero or less means
  // that the car's own top speed applies.
  Motion Advance(Motion motion, bool hold) const {
    const float limit = _situation.road.At(motion.distance).speedLimit;
    const float change = (hold ? _situation.acceleration : -_situation.braking) * kStep;
    const float speed = Clamp(motion.speed + change, 0.0f, limit > 0 ? limit : _situation.topSpeed);
    Motion next = motion;
    next.distance += (motion.speed + speed) / 2 * RoadSurvey::kTraction * kStep;
    next.speed = speed;
    if (_situation.pursuer) Follow(motion, next);
    return next;
  }

  // Goes frame by frame because the pursuer's gain and loss are applied once a frame. The car's
  // speed is taken at the middle of each frame, between its values at both ends of the step.
  void Follow(const Motion& from, Motion& to) const {
    const Outlook::Following& pursuer = _situation.pursuer->following;
    const int frames = RoundToInt(kStep / EngineHarness::kFrame);
    for (int frame = 0; frame < frames; ++frame) {
      const float along = (static_cast<float>(frame) + 0.5f) / static_cast<float>(frames);
      const float car = from.speed + (to.speed - from.speed) * along;
      const float change = to.pursuerGap > pursuer.nearest ? pursuer.gain : pursuer.loss;
      to.pursuerSpeed = Clamp(to.pursuerSpeed + change, pursuer.least, pursuer.most);
      to.pursuerGap += (car - to.pursuerSpeed) * RoadSurvey::kTraction * EngineHarness::kFrame;
    }
  }

  // Motions that differ by little are tried only once.
  bool IsNew(Motion motion, int step) {
    // Half metres, capped at 127 to fit the 128 places that the key below has for it. Gaps beyond
    // that count as the same.
    const int64_t gap = _situation.pursuer ? Clamp(RoundToInt(motion.pursuerGap * 2), 0, 127) : 0;
    // Packs distance, speed, gap and step into one key. Distance 10.2 and speed 7 give 20 * 128 +
    // 11 = 2571. Rounding the speed up keeps a standing car apart from a creeping one.
    const int64_t cell = RoundToInt(motion.distance * 2) * 128 + CeilToInt(motion.speed * 1.5f);
    return _tried.insert((cell * 128 + gap) * (kHorizon + 1) + step).second;
  }

  bool IsHit(Motion motion, int step) const {
    if (_situation.pursuer && !_care.mayStopWhenChased) {
      // The gap runs from middle to middle, so half of each vehicle belongs to the reach.
      const float reach = _situation.car.halfLength + _situation.pursuer->halfLength + _care.margin;
      if (motion.pursuerGap < reach) return true;
    }
    const Footprint car =
        _situation.road.Line().At(motion.distance, _situation.car.halfLength + _care.margin,
                                  _situation.car.halfWidth + _care.margin * 0.6f);
    return std::ranges::any_of(_situation.traffic[step],
                               [&](const Footprint& other) { return car.Overlaps(other); });
  }

  const Situation& _situation;
  Care _care;
  Plan _preferred;
  std::unordered_set<int64_t> _tried;
  Plan _steps;
  Plan _longest;
};

std::vector<std::vector<Footprint>> Forecast(Outlook& outlook, Vec2 car, float range) {
  // One entry more than the horizon, since Search looks at the step after the last one it takes.
  std::vector<std::vector<Footprint>> forecast(kHorizon + 1);
  for (const Outlook::Traffic& other : outlook.Observe()) {
    for (int step = 0; step <= kHorizon; ++step) {
      const float seconds = static_cast<float>(step) * kStep;
      Footprint place = other.After(seconds);
      // It covers this much between two steps.
      place.halfLength += other.speed * kStep / 2;
      // Leaves out what the car cannot get to by then. With a range of 32, a place with half
      // length 2 counts one second ahead if it is within 44 of the car.
      const float reach = range * seconds + place.halfLength + kReachSlack;
      if (glm::distance(place.center, car) < reach) forecast[step].push_back(place);
    }
  }
  return forecast;
}

std::optional<Pursuer> PursuerOf(const std::optional<Outlook::Pursuit>& pursuit) {
  if (!pursuit) return std::nullopt;
  // Converts to a set speed, the scale that the car's speed uses. Without following data, least
  // and most are equal, which pins the pursuer to this speed.
  const float speed = pursuit->speed / RoadSurvey::kTraction;
  return Pursuer{pursuit->halfLength,
                 pursuit->following.value_or(Outlook::Following{.least = speed, .most = speed})};
}

}  // namespace

TestDriver::TestDriver(PlayerService& player, LevelsService& levels, DataService& data,
                       GameLoopService& gameLoop, const DriverOptions& options)
    : _player(player),
      _levels(levels),
      _data(data),
      _options(options),
      _gameStopped(gameLoop.OnGameStop.Add([this](bool isWon) { _isWon = isWon; })) {}

TestDriver::~TestDriver() = default;

void TestDriver::Steer() {
  if (!_levels.Level() || !_player.IsPlayerReady()) return;
  if (_surveyed != _levels.Level()) {
    _surveyed = _levels.Level();
    _outlook = LookAt(*_surveyed);
  }
  // Runs on each frame, not only on those with a decision.
  _outlook->Watch();
  if (!Time::HasReached(_nextDecision)) return;
  // Half a frame early, so that a rounding error in the clock cannot delay the decision by a whole
  // frame.
  _nextDecision = Time::Now() + kStep - EngineHarness::kFrame / 2;

  // Fills a new or cleared queue with what the finger does now. Without a delay the queue is empty
  // here, and the new decision is carried out at once.
  _pending.resize(RoundToInt(_options.reactionDelay / kStep), _isHolding);
  _pending.push_back(Decide());
  SetHolding(_pending.front());
  _pending.pop_front();
}

void TestDriver::LetGo() {
  // Old choices are dropped so that the next Steer does not carry them out.
  _plan.clear();
  _pending.clear();
  SetHolding(false);
}

TestDriver::Outcome TestDriver::Drive(EngineHarness& engine, float maxSeconds) {
  const bool hasStopped = DriveUntil(
      engine, [this] { return _isWon.has_value(); }, maxSeconds);
  LetGo();
  engine.RunFrames();
  if (!hasStopped) return Outcome::TimedOut;
  return *_isWon ? Outcome::Won : Outcome::Crashed;
}

bool TestDriver::DriveUntil(EngineHarness& engine, const std::function<bool()>& condition,
                            float maxSeconds) {
  // Forgets the result of an earlier run, which would otherwise end this one at once.
  _isWon.reset();
  // The condition is tested before the stop, so Drive, whose condition is the stop itself, gets
  // true for it.
  for (const double end = Time::Now() + maxSeconds; !condition(); engine.RunFrames()) {
    if (_isWon || Time::HasReached(end)) return false;
    Steer();
  }
  return true;
}

bool TestDriver::Decide() {
  // A road's limit may lie above the car's top speed, so the forecast reaches at least this far
  // per second.
  constexpr float kFastestZone = 32;
  VehicleVantorPresenter& car = *_player.Player();
  const Vec2 position = Flat(car.GetNode().Position());
  const float topSpeed = _data.CurrentUnit()->Settings()->Get(SettingName::Speed)->Current();
  const float distance = _outlook->Road().Line().Locate(position);
  const std::optional<Outlook::Pursuit> pursuit = _outlook->PursuitOf(car);
  const Situation situation{
      .road = _outlook->Road(),
      .car = RoadSurvey::FootprintOf(*car.View()),
      .traffic = Forecast(*_outlook, position, std::max(topSpeed, kFastestZone)),
      .decided = _pending,
      .topSpeed = topSpeed,
      .acceleration = car.Acceleration(),
      .braking = car.Reduction(),
      .pursuer = PursuerOf(pursuit),
  };

  const float speed = car.Speed().Current();
  // One step has passed since the last plan, so its next entry becomes step 0.
  if (!_plan.empty()) _plan.pop_front();
  Motion start{distance + speed * kLag, speed};
  if (pursuit) {
    start.pursuerGap = pursuit->gap;
    start.pursuerSpeed = pursuit->speed / RoadSurvey::kTraction;
  }
  Plan best;
  Plan preferred;
  for (const Care care : std::span(kCares).subspan(Impatience(distance))) {
    Plan plan = Planner(situation, care, preferred).Find(start);
    // Only a longer plan replaces the best, so of equal ones the more careful wins.
    if (plan.size() > best.size()) best = std::move(plan);
    if (best.size() == kHorizon) break;
    // A narrower margin is for seeing the last plan through, not for braking later still.
    preferred = _plan;
  }
  _plan = std::move(best);
  // The first entries cover steps already in the queue, so the new choice sits right behind them.
  // A plan that ends before it means holding.
  return _plan.size() <= _pending.size() || _plan[_pending.size()];
}

// How many of the most careful ways to plan it skips.
int TestDriver::Impatience(float distance) {
  // The absolute difference also catches a car that was put back. Near the start of the road the
  // clock does not run.
  if (std::abs(distance - _headwayDistance) > kHeadway || distance < kHeadway) {
    _headwayDistance = distance;
    _headwayTime = Time::Now();
  }
  // After 7 seconds without headway this gives 2, so planning begins with the third entry of
  // kCares.
  return std::min(FloorToInt((Time::Now() - _headwayTime) / kPatience), 3);
}

std::unique_ptr<Outlook> TestDriver::LookAt(const LevelVantor& level) {
  return std::make_unique<RoadSurvey>(level);
}

void TestDriver::SetHolding(bool isHolding) {
  // Stores the new state and compares the old one, so the input sees only changes.
  if (std::exchange(_isHolding, isHolding) == isHolding) return;
  if (isHolding) {
    Input::Current().FeedPress(_options.finger);
  } else {
    Input::Current().FeedRelease(_options.finger);
  }
}

}  // namespace vantor
