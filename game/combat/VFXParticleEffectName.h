#pragma once

namespace Varnel::Combat
{

// Which effect a VFXParticleEffect is; the values are stable, content files name them.
enum class VFXParticleEffectName
{
    Explosion = 0,
};

} // namespace Varnel::Combat
