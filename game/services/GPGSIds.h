/*
 * Holds the achievement and leaderboard identifiers as compile-time constants, plus a table that
 * pairs each with its name. Code that knows which one it needs uses the constant directly, as
 * ReportLeaderboardScore does with the leaderboards; code that must walk or search the whole set
 * can go through All. The table takes its ids from the constants, so an id changes in one place
 * here, while the names are typed again and must be kept equal by hand. Positions in the table
 * matter, because AchievementCount marks where the achievements end and the leaderboards begin.
 */
#pragma once

#include <array>

namespace Varnel::GooglePlayGamesServices
{

// The games-services identifiers of the published game. The same values are the
// "id" members of content/achievements.json, the configuration of the local service.
struct GPGSIds
{
    // One row of All. It is a plain aggregate without constructors, which lets the rows be written
    // as name and id in braces and the whole table be built at compile time. The order of the two
    // members matters: swapping them would still compile, as both are strings, and would silently
    // exchange every name with its id.
    struct Named
    {
        // The constant's own spelling as text, such as achievement_rookie_aviator. Nothing ties
        // this text to the constant, so renaming a constant needs its row's text changed as well;
        // the compiler reports only the id column.
        const char* name;
        // The string the service knows the entry by. It is a pointer to characters, so == between
        // two of them compares addresses; compare the text instead, for instance through
        // std::string.
        const char* id;
    };

    // Ten aviator tiers from amateur to legendary, rows 0 to 9 of All. The tiered groups below
    // repeat this tier order, so a row is group times 10 plus tier, both counted from 0: skilled
    // explorer is group 2, tier 4, row 24. A tier's id is its name with the prefix shortened to
    // ach and dots for underscores, so achievement_amateur_aviator has ach.amateur.aviator.
    static constexpr const char* achievement_amateur_aviator = "ach.amateur.aviator";
    static constexpr const char* achievement_rookie_aviator = "ach.rookie.aviator";
    static constexpr const char* achievement_novice_aviator = "ach.novice.aviator";
    static constexpr const char* achievement_junior_aviator = "ach.junior.aviator";
    static constexpr const char* achievement_skilled_aviator = "ach.skilled.aviator";
    static constexpr const char* achievement_experienced_aviator = "ach.experienced.aviator";
    static constexpr const char* achievement_seasoned_aviator = "ach.seasoned.aviator";
    static constexpr const char* achievement_expert_aviator = "ach.expert.aviator";
    static constexpr const char* achievement_veteran_aviator = "ach.veteran.aviator";
    static constexpr const char* achievement_legendary_aviator = "ach.legendary.aviator";
    // Expeditionist tiers, rows 10 to 19. The last four groups each have a leaderboard named after
    // them, but this one and the aviators have none, so a leaderboard cannot be found from a group
    // by position.
    static constexpr const char* achievement_amateur_expeditionist = "ach.amateur.expeditionist";
    static constexpr const char* achievement_rookie_expeditionist = "ach.rookie.expeditionist";
    static constexpr const char* achievement_novice_expeditionist = "ach.novice.expeditionist";
    static constexpr const char* achievement_junior_expeditionist = "ach.junior.expeditionist";
    static constexpr const char* achievement_skilled_expeditionist = "ach.skilled.expeditionist";
    static constexpr const char* achievement_experienced_expeditionist = "ach.experienced.expeditionist";
    static constexpr const char* achievement_seasoned_expeditionist = "ach.seasoned.expeditionist";
    static constexpr const char* achievement_expert_expeditionist = "ach.expert.expeditionist";
    static constexpr const char* achievement_veteran_expeditionist = "ach.veteran.expeditionist";
    static constexpr const char* achievement_legendary_expeditionist = "ach.legendary.expeditionist";
    // Explorer tiers, rows 20 to 29. The name is close to expeditionist and the tiers are the
    // same, so picking the wrong group compiles without complaint and addresses another
    // achievement.
    static constexpr const char* achievement_amateur_explorer = "ach.amateur.explorer";
    static constexpr const char* achievement_rookie_explorer = "ach.rookie.explorer";
    static constexpr const char* achievement_novice_explorer = "ach.novice.explorer";
    static constexpr const char* achievement_junior_explorer = "ach.junior.explorer";
    static constexpr const char* achievement_skilled_explorer = "ach.skilled.explorer";
    static constexpr const char* achievement_experienced_explorer = "ach.experienced.explorer";
    static constexpr const char* achievement_seasoned_explorer = "ach.seasoned.explorer";
    static constexpr const char* achievement_expert_explorer = "ach.expert.explorer";
    static constexpr const char* achievement_veteran_explorer = "ach.veteran.explorer";
    static constexpr const char* achievement_legendary_explorer = "ach.legendary.explorer";
    // Marksman tiers, rows 30 to 39. The leaderboard name uses the plural marksmen, so neither
    // name can be built from the other by adding a letter.
    static constexpr const char* achievement_amateur_marksman = "ach.amateur.marksman";
    static constexpr const char* achievement_rookie_marksman = "ach.rookie.marksman";
    static constexpr const char* achievement_novice_marksman = "ach.novice.marksman";
    static constexpr const char* achievement_junior_marksman = "ach.junior.marksman";
    static constexpr const char* achievement_skilled_marksman = "ach.skilled.marksman";
    static constexpr const char* achievement_experienced_marksman = "ach.experienced.marksman";
    static constexpr const char* achievement_seasoned_marksman = "ach.seasoned.marksman";
    static constexpr const char* achievement_expert_marksman = "ach.expert.marksman";
    static constexpr const char* achievement_veteran_marksman = "ach.veteran.marksman";
    static constexpr const char* achievement_legendary_marksman = "ach.legendary.marksman";
    // Mercenary tiers, rows 40 to 49; seasoned, for example, is tier 6 and so row 46.
    static constexpr const char* achievement_amateur_mercenary = "ach.amateur.mercenary";
    static constexpr const char* achievement_rookie_mercenary = "ach.rookie.mercenary";
    static constexpr const char* achievement_novice_mercenary = "ach.novice.mercenary";
    static constexpr const char* achievement_junior_mercenary = "ach.junior.mercenary";
    static constexpr const char* achievement_skilled_mercenary = "ach.skilled.mercenary";
    static constexpr const char* achievement_experienced_mercenary = "ach.experienced.mercenary";
    static constexpr const char* achievement_seasoned_mercenary = "ach.seasoned.mercenary";
    static constexpr const char* achievement_expert_mercenary = "ach.expert.mercenary";
    static constexpr const char* achievement_veteran_mercenary = "ach.veteran.mercenary";
    static constexpr const char* achievement_legendary_mercenary = "ach.legendary.mercenary";
    // Survivor tiers, rows 50 to 59, the last group of ten. Another group would have to follow
    // directly, ahead of achievement_first_touch, for the row arithmetic to keep working.
    static constexpr const char* achievement_amateur_survivor = "ach.amateur.survivor";
    static constexpr const char* achievement_rookie_survivor = "ach.rookie.survivor";
    static constexpr const char* achievement_novice_survivor = "ach.novice.survivor";
    static constexpr const char* achievement_junior_survivor = "ach.junior.survivor";
    static constexpr const char* achievement_skilled_survivor = "ach.skilled.survivor";
    static constexpr const char* achievement_experienced_survivor = "ach.experienced.survivor";
    static constexpr const char* achievement_seasoned_survivor = "ach.seasoned.survivor";
    static constexpr const char* achievement_expert_survivor = "ach.expert.survivor";
    static constexpr const char* achievement_veteran_survivor = "ach.veteran.survivor";
    static constexpr const char* achievement_legendary_survivor = "ach.legendary.survivor";
    // A single achievement outside the tiers, row 60. Its id keeps the underscore, so turning
    // every underscore of the name into a dot would give ach.first.touch, which matches nothing
    // here.
    static constexpr const char* achievement_first_touch = "ach.first_touch";
    // Row 61, the first leaderboard. ReportLeaderboardScore leaves it out when the source gives no
    // mission score, while the other five are reported on each call that has a source. Leaderboard
    // ids keep the underscores of their names after the lb prefix.
    static constexpr const char* leaderboard_mission_high_scores = "lb.mission_high_scores";
    // Receives totalScore, which has no "absent" state, unlike the mission score.
    static constexpr const char* leaderboard_overall_top_ranks = "lb.overall_top_ranks";
    // Receives distanceTravelled, not a count of completed explorer tiers.
    static constexpr const char* leaderboard_great_explorers = "lb.great_explorers";
    // Receives enemiesDefeated.
    static constexpr const char* leaderboard_mighty_mercenaries = "lb.mighty_mercenaries";
    // Receives marksmanHitMissions, which is separate from the mission score sent to the first
    // leaderboard.
    static constexpr const char* leaderboard_mortal_marksmen = "lb.mortal_marksmen";
    // Receives levelsWellSurvived. This is row 66, the last of the table.
    static constexpr const char* leaderboard_gallant_survivors = "lb.gallant_survivors";

    // Every identifier above with its name, achievements first (61), then the leaderboards (6).
    static constexpr std::array<Named, 67> All = {{
        {"achievement_amateur_aviator", achievement_amateur_aviator},
        {"achievement_rookie_aviator", achievement_rookie_aviator},
        {"achievement_novice_aviator", achievement_novice_aviator},
        {"achievement_junior_aviator", achievement_junior_aviator},
        {"achievement_skilled_aviator", achievement_skilled_aviator},
        {"achievement_experienced_aviator", achievement_experienced_aviator},
        {"achievement_seasoned_aviator", achievement_seasoned_aviator},
        {"achievement_expert_aviator", achievement_expert_aviator},
        {"achievement_veteran_aviator", achievement_veteran_aviator},
        {"achievement_legendary_aviator", achievement_legendary_aviator},
        {"achievement_amateur_expeditionist", achievement_amateur_expeditionist},
        {"achievement_rookie_expeditionist", achievement_rookie_expeditionist},
        {"achievement_novice_expeditionist", achievement_novice_expeditionist},
        {"achievement_junior_expeditionist", achievement_junior_expeditionist},
        {"achievement_skilled_expeditionist", achievement_skilled_expeditionist},
        {"achievement_experienced_expeditionist", achievement_experienced_expeditionist},
        {"achievement_seasoned_expeditionist", achievement_seasoned_expeditionist},
        {"achievement_expert_expeditionist", achievement_expert_expeditionist},
        {"achievement_veteran_expeditionist", achievement_veteran_expeditionist},
        {"achievement_legendary_expeditionist", achievement_legendary_expeditionist},
        {"achievement_amateur_explorer", achievement_amateur_explorer},
        {"achievement_rookie_explorer", achievement_rookie_explorer},
        {"achievement_novice_explorer", achievement_novice_explorer},
        {"achievement_junior_explorer", achievement_junior_explorer},
        {"achievement_skilled_explorer", achievement_skilled_explorer},
        {"achievement_experienced_explorer", achievement_experienced_explorer},
        {"achievement_seasoned_explorer", achievement_seasoned_explorer},
        {"achievement_expert_explorer", achievement_expert_explorer},
        {"achievement_veteran_explorer", achievement_veteran_explorer},
        {"achievement_legendary_explorer", achievement_legendary_explorer},
        {"achievement_amateur_marksman", achievement_amateur_marksman},
        {"achievement_rookie_marksman", achievement_rookie_marksman},
        {"achievement_novice_marksman", achievement_novice_marksman},
        {"achievement_junior_marksman", achievement_junior_marksman},
        {"achievement_skilled_marksman", achievement_skilled_marksman},
        {"achievement_experienced_marksman", achievement_experienced_marksman},
        {"achievement_seasoned_marksman", achievement_seasoned_marksman},
        {"achievement_expert_marksman", achievement_expert_marksman},
        {"achievement_veteran_marksman", achievement_veteran_marksman},
        {"achievement_legendary_marksman", achievement_legendary_marksman},
        {"achievement_amateur_mercenary", achievement_amateur_mercenary},
        {"achievement_rookie_mercenary", achievement_rookie_mercenary},
        {"achievement_novice_mercenary", achievement_novice_mercenary},
        {"achievement_junior_mercenary", achievement_junior_mercenary},
        {"achievement_skilled_mercenary", achievement_skilled_mercenary},
        {"achievement_experienced_mercenary", achievement_experienced_mercenary},
        {"achievement_seasoned_mercenary", achievement_seasoned_mercenary},
        {"achievement_expert_mercenary", achievement_expert_mercenary},
        {"achievement_veteran_mercenary", achievement_veteran_mercenary},
        {"achievement_legendary_mercenary", achievement_legendary_mercenary},
        {"achievement_amateur_survivor", achievement_amateur_survivor},
        {"achievement_rookie_survivor", achievement_rookie_survivor},
        {"achievement_novice_survivor", achievement_novice_survivor},
        {"achievement_junior_survivor", achievement_junior_survivor},
        {"achievement_skilled_survivor", achievement_skilled_survivor},
        {"achievement_experienced_survivor", achievement_experienced_survivor},
        {"achievement_seasoned_survivor", achievement_seasoned_survivor},
        {"achievement_expert_survivor", achievement_expert_survivor},
        {"achievement_veteran_survivor", achievement_veteran_survivor},
        {"achievement_legendary_survivor", achievement_legendary_survivor},
        {"achievement_first_touch", achievement_first_touch},
        {"leaderboard_mission_high_scores", leaderboard_mission_high_scores},
        {"leaderboard_overall_top_ranks", leaderboard_overall_top_ranks},
        {"leaderboard_great_explorers", leaderboard_great_explorers},
        {"leaderboard_mighty_mercenaries", leaderboard_mighty_mercenaries},
        {"leaderboard_mortal_marksmen", leaderboard_mortal_marksmen},
        {"leaderboard_gallant_survivors", leaderboard_gallant_survivors},
    }};
    // Six groups of ten tiers plus achievement_first_touch. Rows 0 to 60 of All are achievements
    // and rows 61 to 66 leaderboards, so a loop can stop or start here. A new achievement goes
    // before the leaderboards and raises both this count and the array size, to 62 and 68. The
    // compiler rejects too many rows, but with too few it fills the rest with null pointers, and
    // it does not check this number at all.
    static constexpr std::size_t AchievementCount = 61;
};

} // namespace Varnel::GooglePlayGamesServices
