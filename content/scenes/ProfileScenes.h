#pragma once

namespace Engine
{
class GameObject;
}

// The profile's screens: the profile with rank and families, a family's achievements, the
// leaderboards; and the rate prompt a first completion brings up.
namespace Varnel::Content
{

void BuildProfileScene();
void BuildAchievementsScene();
void BuildLeaderboardsScene();

// The main menu's PROFILE button, on its main screen.
void BuildProfileButton(Engine::GameObject& canvas);
// A card asking to rate the game, hidden until the profile shows the prompt.
void BuildRateUsCard(Engine::GameObject& canvas);

} // namespace Varnel::Content
