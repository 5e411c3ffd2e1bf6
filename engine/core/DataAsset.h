#pragma once

#include <string>

namespace Engine
{

// A shared object loaded once from content and kept for the whole run: catalogues,
// libraries, settings and the scene-lifecycle managers. Instantiate never copies one;
// components hold plain pointers to it.
class DataAsset
{
public:
    DataAsset() = default;
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

} // namespace Engine
