#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Camera;
class Collider;
class ReferenceMap;
} // namespace Engine

namespace Varnel
{

class ShipMovementSettings;

namespace Performance
{
class PerformanceSettings;
}

// The chase camera of a mission: follows the jet along z, and sideways and up and down
// by the share of the gap that trackDamping closes each frame. Two rules stand over the
// chase: the whole jet stays in the picture, however hard it is steered, and the camera
// never sits inside a course solid (it slides past, dips under or moves ahead of one).
// Its post pass (bloom and vignette) is on at the High performance level only.
class JetCamera : public Engine::Component
{
public:
    // Authored.
    std::pair<float, float> trackDamping{0.2f, 0.2f};
    bool smooth = true;
    float smoothMoveTime = 0.12f; // seconds
    std::pair<float, float> horizontalMovementMinMax{-15.0f, 15.0f};
    ShipMovementSettings* settings = nullptr;
    glm::vec3 offset{0.0f, 2.0f, -9.0f}; // from the followed point, world units
    // The most the camera may trail the jet sideways, world units: a narrow portrait view
    // loses the jet past this, however the smoothing lags. Negative: no limit.
    float maxSideLag = -1.0f;
    // The camera whose post pass the performance level switches (this object's when unset).
    Engine::Camera* postProcessCamera = nullptr;
    Performance::PerformanceSettings* performanceSettings = nullptr;
    // Half the jet's width, height and length as the picture must hold it (wings and
    // tail included), and the share of the view kept free around it.
    glm::vec3 jetHalfExtents{2.9f, 1.4f, 2.6f};
    float viewMargin = 0.02f;
    // Objects with these tags are solid to the camera; it keeps this far from them,
    // world units: just more than the near plane's corners reach (0.39 at 70 degrees on a
    // portrait screen), so no face is cut open and the camera hugs what it slides past.
    std::vector<std::string> solidTags{"Obstacle", "Pole"};
    float solidClearance = 0.45f;
    glm::vec3 moveSmoothVelocity{0.0f};
    float horizontalOffsetMultiplier = 1.0f;

    // Start: the camera's sideways range over the jet's, and the camera whose picture
    // must hold the jet.
    void Start() override;
    // LateUpdate: every object has moved.
    void LateUpdate() override;
    // OnDestroy: stops following the performance level, which outlives the scene.
    void OnDestroy() override;

    void HandleOnPerformanceSettingsUpdated(int level);
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // Finds every solid of the scene, pooled ones included; done once, on the first
    // frame after every object has started (the course builds its pool at its start).
    void ResolveSolids();
    std::size_t SolidCount() const { return m_Solids.size(); }

private:
    struct Solid
    {
        Engine::Handle<Engine::Collider> collider;
        float reach = 0.0f; // from the object's origin to the farthest corner, world units
    };
    struct Box
    {
        glm::vec3 min;
        glm::vec3 max;
        bool Contains(const glm::vec3& p) const;
    };

    glm::vec3 Corner(const glm::vec3& jet, int i) const;
    // How far, world units, the jet at `jet` would stick out of the picture taken from
    // `eye` (0 when it fits).
    float ViewOverflow(const glm::vec3& eye, const glm::vec3& jet) const;
    // The smallest sideways move that brings the whole jet into the picture.
    glm::vec3 KeepJetInView(const glm::vec3& eye, const glm::vec3& jet) const;
    // Out of every solid near `eye`, preferring the way that keeps the jet in view.
    glm::vec3 KeepOutOfSolids(glm::vec3 eye, const glm::vec3& jet);
    // The limits of a sideways move (along the camera's right) that keeps the jet in view.
    std::pair<float, float> SideShiftRange(const glm::vec3& eye, const glm::vec3& jet) const;
    const Box* SolidAround(const glm::vec3& p) const;

    Engine::Camera* m_Camera = nullptr;
    std::vector<Solid> m_Solids;
    std::vector<Box> m_Near; // this frame's solids near the camera, grown at resolve time only
    bool m_SolidsResolved = false;
};

} // namespace Varnel
