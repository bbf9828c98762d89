#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace skarvel {

/// A line through waypoints. It counts in map cells, with y downward as in a level file.
class QuorvexPath {
public:
    struct Malformed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Covers the distances from `startLength` up to, but without, `endLength`.
    struct Segment {
        Vec2 a;
        Vec2 b;
        float startLength = 0;
        float endLength = 0;
    };

    /// Reads "[2,5]>[10,5]>[10,1]"; a path that ends where it began loops. Throws `Malformed`.
    void processPoints(std::string_view text);
    void addPoint(Vec2 point);
    void debugPoints() const;

    // By distance. A path that does not loop runs there and back.
    /// All zeros when none covers the distance.
    Segment getSegment(float distance);
    /// Not a number at the very turning point, which no segment covers.
    Vec2 getPosition(float distance);
    bool IsComplete(float distance) const { return distance >= length && !loop; }
    bool isLooped() const { return loop; }

    // By the time since `startTime`.
    Vec2 getPosition();
    bool isReversed() const { return length <= DistanceByTime(); }
    void resetStartTime() { startTime = 0; }
    /// Jumps that many seconds ahead.
    void SetStartTime(float seconds) { startTime -= seconds; }
    /// Of the segment that the position by time is on, whatever the argument.
    float distanceToEndOfSegment(int index);

    // By segment.
    int getNumberOfSegments() const { return static_cast<int>(segments.size()); }
    float getSegmentLength(int index) const { return segments.at(index).endLength - segments.at(index).startLength; }
    Vec2 getPositionOnSegment(float distance, int index, bool goingForward) const;
    bool isPositionOnSegmentFinished(float distance, int index, bool goingForward) const;
    Vec2 getNormalizedDirectionOfSegment(int index, bool forward) const;
    bool isSegmentHorizontal(int index) const { return RunsAlong(index, Vec2::RIGHT) || RunsAlong(index, Vec2::LEFT); }
    bool isSegmentVertical(int index) const { return RunsAlong(index, Vec2::UP) || RunsAlong(index, Vec2::DOWN); }
    bool isSegmentLeftToRight(int index) const { return RunsAlong(index, Vec2::RIGHT); }
    bool isSegmentUpToDown(int index) const { return RunsAlong(index, Vec2::DOWN); }

    std::vector<Vec2> points;
    std::vector<Segment> segments;
    float length = 0;
    bool loop = false;
    float startTime = 0;  ///< Seconds since the scene was loaded.
    float speed = 35;     ///< Cells a second.
    int currentSegmentIndex = 0;

private:
    float Period() const { return loop ? length : 2 * length; }
    float DistanceByTime() const;
    bool RunsAlong(int index, Vec2 direction) const;
};

}  // namespace skarvel
