/*
 * Moves course pieces between two lists: activePool, the chain in course order with the oldest at
 * the front, and instancePool, the pieces waiting to be used. Start puts the templates in place
 * before OnStart and the first Spawn, then offers the spawner to the player. After that each
 * midpoint tag leads to one Spawn.
 */
#include "game/levels/ScenePieceSpawner.h"

#include "game/levels/LevelManager.h"
#include "game/levels/ScenePieceLibrary.h"

namespace Varnel
{

void ScenePieceSpawner::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
    {
        const LevelScene* scene = levels->ActiveScene();
        // An empty library counts as none: the authored list keeps the course going.
        if (scene && scene->scenePieceLibrary && !scene->scenePieceLibrary->pieces.empty())
        {
            templates = scene->scenePieceLibrary->pieces;
        }
    }
    OnStart();
    Spawn();
    if (RegisterWithPlayer)
    {
        RegisterWithPlayer(*this);
    }
}

void ScenePieceSpawner::HandleOnPlayerTriggerEnter(const std::string& otherTag)
{
    if (otherTag == scenePieceMidpointTag)
    {
        Spawn();
    }
}

void ScenePieceSpawner::PreparePool()
{
    if (poolReady)
    {
        return;
    }
    Spawner<ScenePiece>::PreparePool();
    // Default pieces join the pool when they are retired: room for them up front.
    instancePool.reserve(instancePool.capacity() + defaultPieces.size());
    activePool.reserve(activePool.capacity() + defaultPieces.size());
    for (ScenePiece* piece : defaultPieces)
    {
        // The default pieces enter the chain in course order, so the last one supplies the first
        // attachment point.
        AddActivePiece(piece);
    }
}

void ScenePieceSpawner::AddActivePiece(ScenePiece* piece)
{
    if (piece)
    {
        activePool.push_back(piece);
    }
}

void ScenePieceSpawner::Spawn()
{
    if (!poolReady)
    {
        return;
    }
    // Comes first because the pieces fetched below are used without a null check.
    DropGoneInstances();
    glm::vec3 attachment(0.0f);
    if (!activePool.empty())
    {
        const ScenePiece* newest = activePool.back().Get();
        if (newest->nextSpawnPoint)
        {
            attachment = newest->nextSpawnPoint->Position();
        }
        // With chain A, B, C and pool D, the attachment comes from C, A goes back to the pool, and
        // the index is drawn over D and A. The chain ends as B, C and the drawn piece, three long
        // again.
        if (activePool.size() > 2)
        {
            ScenePiece* oldest = activePool.front().Get();
            oldest->GetGameObject().SetActive(false);
            activePool.erase(activePool.begin());
            instancePool.push_back(oldest);
        }
    }
    const int choice = NextSpawnIndex();
    if (m_CourseEnded)
    {
        if (startStop)
        {
            startStop->GetTransform().SetPosition(attachment);
            startStop->SetActive(true);
        }
        return;
    }
    // Hides the gate left at the start once at least two pieces are in the chain.
    if (activePool.size() > 1 && startStop && startStop->ActiveSelf())
    {
        startStop->SetActive(false);
    }
    if (instancePool.empty())
    {
        return;
    }
    ScenePiece* piece = instancePool[static_cast<std::size_t>(choice)].Get();
    // Placed before activation, so code that runs on enable finds the piece at its final position.
    piece->GetTransform().SetPosition(attachment);
    piece->GetGameObject().SetActive(true);
    instancePool.erase(instancePool.begin() + choice);
    activePool.push_back(piece);
    CallOnSpawn();
}

void ScenePieceSpawner::RemapReferences(const Engine::ReferenceMap& map)
{
    Spawner<ScenePiece>::RemapReferences(map);
    for (ScenePiece*& piece : defaultPieces)
    {
        map.Remap(piece);
    }
    map.Remap(startStop);
}

} // namespace Varnel
