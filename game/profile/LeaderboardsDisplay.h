#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "platform/services/GamesServicesTypes.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel::Profile
{

// The leaderboards screen: one board at a time, its best rows and the player's own rank,
// read from the games services when the screen starts; the arrows go round the boards.
class LeaderboardsDisplay : public Engine::Component
{
public:
    static constexpr int RowCount = 10;

    // One row of the table, authored.
    struct Row
    {
        Engine::Image* background = nullptr;
        Engine::Text* rank = nullptr;
        Engine::Text* player = nullptr;
        Engine::Text* score = nullptr;
    };

    // Authored.
    Engine::Text* boardTitle = nullptr;
    Engine::Text* message = nullptr; // loading, signed out, no scores yet
    std::vector<Row> rows;
    Row playerRow; // the player's own, when below the rows
    Engine::Color rowColor = Engine::Color::Clear();
    Engine::Color playerColor = Engine::Color::Clear();

    // Start: the standings are asked for once the player is signed in.
    void Start() override;
    void OnDestroy() override;

    void ShowBoard(int index);
    void ShowNextBoard(int direction);
    int ShownBoard() const { return m_Board; }
    const std::vector<Platform::LeaderboardStanding>& Standings() const { return m_Standings; }

private:
    void Load();
    void HandleOnStandingsLoaded(bool ok, const std::vector<Platform::LeaderboardStanding>& standings);
    static void Fill(const Row& row, const Platform::LeaderboardScore* score);

    std::vector<Platform::LeaderboardStanding> m_Standings;
    int m_Board = 0;
    bool m_Loaded = false;
    bool m_Failed = false;
};

} // namespace Varnel::Profile
