/*
 * Parses waypoints into segments and finds positions on them. Each segment records where it starts
 * and ends along the whole path, so a distance is first folded into one period and then looked up
 * by range. The queries by time turn the seconds since startTime into a distance and use the same
 * lookup. That lookup also stores the current segment's index, which distanceToEndOfSegment relies
 * on.
 */
#include "levels/paths/quorvex_path.h"

#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace skarvel {
namespace {

float SceneSeconds() {
    return static_cast<float>(Clock::SinceSceneLoad());
}

float TakeCoordinate(std::string& digits) {
    const std::optional<int> value = ParseInt(digits);
    if (!value) throw QuorvexPath::Malformed("'" + digits + "' is not a whole number");
    // Without this the next number would be appended to the digits of the last one.
    digits.clear();
    return static_cast<float>(*value);
}

}  // namespace

// A comma ends the x and a closing bracket ends the y and adds the point; other characters,
// brackets and arrows aside, gather as digits. Points are added to those already held, so start
// from a fresh path.
void QuorvexPath::processPoints(std::string_view text) {
    std::string digits;
    float x = 0;
    for (char letter : text) {
        if (letter == ']') {
            addPoint({x, TakeCoordinate(digits)});
        } else if (letter == ',') {
            x = TakeCoordinate(digits);
        } else if (letter != '>' && letter != '[') {
            digits += letter;
        }
    }
    if (points.empty()) throw Malformed("it has no waypoint");
    if (points.front() == points.back()) loop = true;
    startTime = SceneSeconds();
}

void QuorvexPath::addPoint(Vec2 point) {
    if (!points.empty()) {
        segments.push_back({points.back(), point, length, length + Distance(points.back(), point)});
        length = segments.back().endLength;
    }
    points.push_back(point);
}

void QuorvexPath::debugPoints() const {
    Log::Info("############");
    for (Vec2 point : points) Log::Info("[({:.1f}, {:.1f})]", point.x, point.y);
}

QuorvexPath::Segment QuorvexPath::getSegment(float distance) {
    for (int index = 0; index < getNumberOfSegments(); ++index) {
        // The end is excluded, so a waypoint shared by two segments belongs to the later one. A
        // repeated waypoint makes a segment of no length, which is passed over and cannot cause a
        // division by zero below.
        if (distance < segments[index].startLength || distance >= segments[index].endLength) continue;
        currentSegmentIndex = index;
        return segments[index];
    }
    return {};
}

Vec2 QuorvexPath::getPosition(float distance) {
    // For a length of 10 without a loop the period is 20: distance 33 folds to 13, and the next
    // line mirrors that to 7 on the way back. With a loop the period is 10 and 33 becomes 3.
    distance -= std::floor(distance / Period()) * Period();
    if (distance >= length) distance = 2 * length - distance;
    const Segment segment = getSegment(distance);
    if (segment.endLength == 0) return {NAN, NAN};
    return Lerp(segment.a, segment.b, (distance - segment.startLength) / (segment.endLength - segment.startLength));
}

Vec2 QuorvexPath::getPosition() {
    if (DistanceByTime() >= Period()) startTime = SceneSeconds();
    return getPosition(DistanceByTime());
}

float QuorvexPath::distanceToEndOfSegment(int) {
    // This call comes first because it updates currentSegmentIndex.
    const Vec2 position = getPosition();
    const Segment& segment = segments.at(currentSegmentIndex);
    return Distance(position, isReversed() ? segment.a : segment.b);
}

Vec2 QuorvexPath::getPositionOnSegment(float distance, int index, bool goingForward) const {
    const float share = Clamp01(distance / getSegmentLength(index));
    return Lerp(segments[index].a, segments[index].b, goingForward ? share : 1 - share);
}

bool QuorvexPath::isPositionOnSegmentFinished(float distance, int index, bool) const {
    return distance >= getSegmentLength(index);
}

Vec2 QuorvexPath::getNormalizedDirectionOfSegment(int index, bool forward) const {
    const int count = getNumberOfSegments();
    if (index >= count && count > 0) {
        // With 3 segments and no loop, indices 3 to 5 map to 2, 1 and 0, the order of the way
        // back; with a loop they map to 0, 1 and 2. Without a loop an index of 6 or more makes
        // at() throw.
        index = loop ? index % count : 2 * count - index - 1;
        Log::Info("{}.index out of bounds:{}/{}", loop ? 1 : 2, index, count);
    }
    const Vec2 direction = (segments.at(index).b - segments.at(index).a).Normalized();
    return forward ? direction : -direction;
}

float QuorvexPath::DistanceByTime() const {
    return (SceneSeconds() - startTime) * speed;
}

bool QuorvexPath::RunsAlong(int index, Vec2 direction) const {
    // A cosine of 0.95 allows about 18 degrees of slant from the direction asked for.
    constexpr float LEAST_COSINE = 0.95f;
    return Dot(getNormalizedDirectionOfSegment(index, !isReversed()), direction) > LEAST_COSINE;
}

}  // namespace skarvel
