/*
 * Adds an invisible full-size holder to a canvas, with an empty amber label near the bottom edge
 * that CloudSaveStatusLine receives as its output.
 */
#include "content/scenes/CloudSaveStatusBuild.h"

#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/CloudSaveStatusLine.h"

namespace Varnel::Content
{

void BuildCloudSaveStatus(Engine::GameObject& canvas)
{
    // The component sits on this holder rather than on the label it drives.
    Engine::GameObject* holder = Ui::Panel(canvas, "Cloud Save Status", Engine::Color::Clear());
    Engine::Text* line =
        Ui::Label(*holder, "Cloud Save Status Line", {0.5f, 0.0f}, {700, 40}, {0, 36}, "", 22.0f);
    line->color = Engine::Color(1.0f, 0.85f, 0.45f, 1.0f); // amber: worth a look, not an alarm
    holder->AddConfigured<CloudSaveStatusLine>([&](CloudSaveStatusLine& status) { status.label = line; });
}

} // namespace Varnel::Content
