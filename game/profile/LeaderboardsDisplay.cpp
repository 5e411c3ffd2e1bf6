/*
 * Asks the games services for the standings once the player is signed in and draws one board at a
 * time from the stored answer. Start, the sign-in handler, the arriving standings and the arrows
 * all end in ShowBoard, which redraws the whole screen. What it draws depends on the stored
 * standings, the board index and two flags: m_Failed chooses the sign-in message, and m_Loaded
 * tells an empty answer from one still awaited.
 */
#include "game/profile/LeaderboardsDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/MoneyManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"

namespace Varnel::Profile
{

void LeaderboardsDisplay::Start()
{
    GameManager* game = GameManager::Instance();
    if (!game || !game->GooglePlayServices())
    {
        m_Failed = true;
        ShowBoard(0);
        return;
    }
    ShowBoard(0);
    // The scene's silent sign-in may still be on its way: the standings follow its answer.
    game->OnSignIn.Add(
        [this](bool signedIn)
        {
            if (signedIn)
            {
                Load();
                return;
            }
            // A sign-out after the standings have arrived leaves them on screen; only a refusal
            // before any answer counts as a failure.
            m_Failed = !m_Loaded;
            ShowBoard(m_Board);
        },
        this);
    // A sign-in finished before the handler was added is not announced to it, so the present state
    // is checked as well.
    if (game->IsSignedIn())
    {
        Load();
    }
}

void LeaderboardsDisplay::OnDestroy()
{
    // The sign-in handler holds a plain this, so it has to leave the event before the component
    // goes.
    if (GameManager* game = GameManager::Instance())
    {
        game->OnSignIn.RemoveOwner(this);
    }
}

void LeaderboardsDisplay::Load()
{
    auto* services = GooglePlayGamesServices::GooglePlayGamesServicesManager::OfRoot();
    if (!services)
    {
        return;
    }
    // The answer comes later; a screen gone by then hears nothing.
    Engine::Handle<LeaderboardsDisplay> self(this);
    services->LoadLeaderboardStandings(
        RowCount,
        [self](bool ok, const std::vector<Platform::LeaderboardStanding>& standings)
        {
            if (LeaderboardsDisplay* display = self.Get())
            {
                display->HandleOnStandingsLoaded(ok, standings);
            }
        });
}

void LeaderboardsDisplay::HandleOnStandingsLoaded(bool ok,
                                                  const std::vector<Platform::LeaderboardStanding>& standings)
{
    m_Loaded = true;
    m_Failed = !ok;
    m_Standings = standings;
    // Redraws the board already chosen, so a reload does not send the player back to the first
    // one.
    ShowBoard(m_Board);
}

void LeaderboardsDisplay::ShowNextBoard(int direction)
{
    const int count = static_cast<int>(m_Standings.size());
    if (count == 0)
    {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second step: with 3 boards,
    // going back from 0 gives (-1 + 3) % 3 = 2.
    ShowBoard(((m_Board + direction) % count + count) % count);
}

void LeaderboardsDisplay::Fill(const Row& row, const Platform::LeaderboardScore* score)
{
    if (row.background)
    {
        row.background->GetGameObject().SetActive(score != nullptr);
    }
    // Without a score only the background is switched off; the texts keep their old content.
    if (!score)
    {
        return;
    }
    if (row.rank)
    {
        row.rank->SetText("#" + std::to_string(score->rank));
    }
    if (row.player)
    {
        row.player->SetText(score->playerName);
    }
    if (row.score)
    {
        row.score->SetText(MoneyManager::GroupThousands(static_cast<double>(score->score), 0));
    }
}

void LeaderboardsDisplay::ShowBoard(int index)
{
    m_Board = index;
    // The index may have no board behind it, as before the standings arrive. A null standing then
    // blanks the title and empties the rows.
    const Platform::LeaderboardStanding* standing = index >= 0 && index < static_cast<int>(m_Standings.size())
                                                        ? &m_Standings[static_cast<std::size_t>(index)]
                                                        : nullptr;
    if (boardTitle)
    {
        boardTitle->SetText(standing ? standing->title : "");
    }
    bool playerShown = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const Platform::LeaderboardScore* score =
            standing && i < standing->top.size() ? &standing->top[i] : nullptr;
        // The player's own row is recognised by display name.
        const bool own = score && standing->player && score->playerName == standing->player->playerName;
        playerShown = playerShown || own;
        Fill(rows[i], score);
        if (rows[i].background)
        {
            rows[i].background->color = own ? playerColor : rowColor;
        }
    }
    // Below the table only when the player is not among its rows.
    Fill(playerRow, standing && standing->player && !playerShown ? &*standing->player : nullptr);
    if (message)
    {
        std::string text;
        // The order matters: a failure outranks loading, and an empty board is reported only after
        // an answer. With scores to show the text stays empty and the message object is hidden.
        if (m_Failed)
        {
            text = "Sign in to see the leaderboards.";
        }
        else if (!m_Loaded)
        {
            text = "Loading...";
        }
        else if (!standing || standing->top.empty())
        {
            text = "No scores yet. Win a mission to post yours.";
        }
        message->SetText(text);
        message->GetGameObject().SetActive(!text.empty());
    }
}

} // namespace Varnel::Profile
