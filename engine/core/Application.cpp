#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace Engine
{

void Application::OpenURL(const std::string& url)
{
    m_LastOpenedURL = url;
    if (m_Opener)
    {
        m_Opener(url);
        return;
    }
    Log::Info("Open URL: {}", url);
}

} // namespace Engine
