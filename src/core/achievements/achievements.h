#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace skarvel {

class XMLGroup;

/// The game's ten achievements by their internal ids, and the flags of this run that some of them depend on.
class Achievements {
public:
    /// Which level files have been visited, by their numbers in play order.
    class LevelsVisited {
    public:
        /// Loads the saved record into `levelsVisited` and numbers the levels.
        static void Init(const XMLGroup& levelGroups);

        void Visit(std::string_view levelName);
        bool VisitedAll() const;
        void SaveToPrefs();
        void LoadLookup() const;
        void DebugLog() const;
        void NotVisited() const;

        std::vector<int> visited;
    };

    /// Reports it to the platform, however often it was reported before. An unknown id is logged as an error.
    static void Unlock(std::string_view id);

    static void SetFlag(std::string_view name, bool value);
    static bool GetFlag(std::string_view name);

    /// From internal ids to those of each platform's service.
    static const NameMap<std::string>& googleIds();
    static const NameMap<std::string>& iosIds();

    static LevelsVisited& levelsVisited();
};

}  // namespace skarvel
