#pragma once

#include <glm/vec3.hpp>

#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipName.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/core/Spawner.h"

namespace Varnel::Audio
{

// The pool of one-shot effect players: an effect takes a free player, plays at its
// position and gives the player back once the clip has had its length in real time.
// With every player busy the effect is dropped.
class AudioClipPlayerSpawner : public Spawner<AudioClipPlayer>
{
public:
    void PlayClipAtPos(AudioClipName name, const glm::vec3& position, AudioChannel channel);

protected:
    // The pool is made and warmed, so a player coming out of it mid-flight costs nothing.
    void OnStart() override;

private:
    Engine::Sequence ReturnWhenDone(AudioClipPlayer* player, float seconds);
};

} // namespace Varnel::Audio
