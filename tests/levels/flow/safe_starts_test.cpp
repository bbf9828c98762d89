#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "player/player.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

/// What a player gets to see where it is and choose a way, once the controls answer again.
constexpr float GRACE_SECONDS = 1;

/// A start that kills the hero it has just revived would drain every bottle, so all of a world's are tried.
class SafeStarts : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    struct Place {
        std::string group;
        std::string room;
        size_t start;
    };

    std::vector<Place> StartsOfWorld() {
        LoadManagers();
        MapImporter& importer = *Flow().m_Importer;
        std::vector<Place> places;
        for (const std::string& group : importer.m_GroupOrder) {
            if (importer.GetWorldIDFromGroup(group) != GetParam()) continue;
            importer.PreloadGroup(group, GetParam(), false);
            for (const Level* room : importer.GetGroupLevels(group))
                for (size_t start = 0; start < room->m_PlayerStarts.size(); ++start)
                    places.push_back({group, room->Name(), start});
        }
        return places;
    }

    void PlayGroup(const std::string& group) {
        RestartEngine();
        SaveManager::SetString(prefs::START_GROUP, group);
        SaveManager::SetString(prefs::START_WORLD, GetParam());
        StartGame();
    }

    /// Whether the hero, revived there and left alone, is alive and in that room when its grace is over.
    bool OutlastsGrace(Level& room, Object& start) {
        const Ref<Player> last = &Hero();
        Flow().m_PlayerSpawn = room.m_PlayerStart = &start;
        Flow().ReloadOnRequest();
        const auto isDead = [] { return Flow().m_IsPlayerDead; };
        EXPECT_TRUE(RunUntil([&] { return !last && (isDead() || !Hero().IsRespawning()); }));
        return !RunUntil(isDead, GRACE_SECONDS) && !Hero().m_IsDead && !Hero().m_IsTeleporting &&
               Flow().GetOverlappingLevel() == &room.Owner();
    }
};

TEST_P(SafeStarts, ARevivedHeroHasASecondToThink) {
    const std::vector<Place> places = StartsOfWorld();
    ASSERT_FALSE(places.empty());

    std::string playing;
    for (const Place& place : places) {
        if (playing != place.group) PlayGroup(playing = place.group);
        Level& room = *Flow().m_Importer->GetLevel(place.room)->Get<Level>();
        Object& start = *room.m_PlayerStarts[place.start];
        if (OutlastsGrace(room, start)) continue;

        const Vec2 cell = (start.Position() - room.Owner().Position()) / Flow().GetScaleFactor();
        ADD_FAILURE() << place.room << ": the start at column " << cell.x << ", row " << -cell.y - 1 << " is not safe";
        playing.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, SafeStarts, testing::Values("jungle", "temple", "forge"),
                         [](const auto& world) { return world.param; });

}  // namespace
}  // namespace skarvel
