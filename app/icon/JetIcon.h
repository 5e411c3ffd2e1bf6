#pragma once

#include <cstdint>
#include <vector>

namespace VarnelApp
{

// The game's icon, drawn in code: the player's jet seen from above, nose up, on a round
// sky badge. The same picture is the window icon and the installed desktop icons.
class JetIcon
{
public:
    // `size` x `size` pixels of straight (not premultiplied) RGBA, rows top-down.
    static std::vector<std::uint8_t> Render(int size);
};

} // namespace VarnelApp
