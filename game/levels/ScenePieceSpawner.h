#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/Spawner.h"
#include "game/levels/IPlayerTriggerEnterListener.h"
#include "game/levels/ScenePiece.h"

namespace Varnel
{

// Keeps a short chain of course pieces ahead of the player: every midpoint the player
// passes retires the oldest piece (once the chain is longer than two) and attaches a
// pooled one at the end; once the course is ended the finish gate stands there instead.
// All pieces exist from the start, so an endless flight creates no objects.
class ScenePieceSpawner : public Spawner<ScenePiece>, public IPlayerTriggerEnterListener
{
public:
    // Authored.
    std::vector<ScenePiece*> defaultPieces;  // placed in the scene, in course order
    Engine::GameObject* startStop = nullptr; // the start/finish gate
    std::string scenePieceMidpointTag = "Scene Piece Midpoint";

    // Hands the spawner to the player's controller as a trigger-enter listener; set by the
    // player side. Without it nobody calls HandleOnPlayerTriggerEnter but tests.
    inline static std::function<void(IPlayerTriggerEnterListener&)> RegisterWithPlayer;

    // The active scene's course pieces replace the authored templates; pool, one spawn.
    void Start() override;

    void HandleOnPlayerTriggerEnter(const std::string& otherTag) override;
    void PreparePool() override;
    void AddActivePiece(ScenePiece* piece);
    void Spawn() override;
    using Spawner<ScenePiece>::Spawn;

    // The main objective is met: from the next midpoint on, the gate ends the course.
    void EndCourse() { m_CourseEnded = true; }
    bool CourseEnded() const { return m_CourseEnded; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    bool m_CourseEnded = false;
};

} // namespace Varnel
