#pragma once

#include "engine/core/MeshData.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physicstest {

struct Ray
{
    glm::vec3 from;
    glm::vec3 to;
};

// Bullet's answer: its ray test of the static world, as the wheels used to ask it.
inline bool BulletStaticRay(engine::PhysicsWorld& world, const Ray& ray, engine::StaticHit& outHit)
{
    const btVector3 from = engine::ToBt(ray.from), to = engine::ToBt(ray.to);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_collisionFilterGroup = engine::GROUP_BODY;
    callback.m_collisionFilterMask = engine::GROUP_STATIC;
    world.World().rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    outHit.fraction = static_cast<float>(callback.m_closestHitFraction);
    outHit.normal = engine::ToGlm(callback.m_hitNormalWorld.normalized());
    outHit.object = callback.m_collisionObject;
    return true;
}

// The static world's triangles in world space, for Bullet's own triangle test run on each of them.
struct TriangleSoup
{
    std::vector<btVector3> corners; // three per triangle
    std::vector<glm::vec3> lows, highs;

    void Add(const engine::MeshData& mesh)
    {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                            c = mesh.positions[mesh.indices[i + 2]];
            corners.insert(corners.end(), {engine::ToBt(a), engine::ToBt(b), engine::ToBt(c)});
            lows.push_back(glm::min(a, glm::min(b, c)));
            highs.push_back(glm::max(a, glm::max(b, c)));
        }
    }
    int Count() const { return static_cast<int>(lows.size()); }
};

// Bullet's triangle ray test on the triangles of soup that pass, with no tree to leave any out.
template <class Pass>
bool TriangleTestRay(const TriangleSoup& soup, const Ray& ray, Pass&& pass, engine::StaticHit& outHit)
{
    struct Nearest : btTriangleRaycastCallback
    {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btVector3 normal{0, 1, 0};
        bool isHit = false;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override
        {
            normal = hitNormal;
            isHit = true;
            return fraction;
        }
    };
    Nearest callback(engine::ToBt(ray.from), engine::ToBt(ray.to));
    btVector3 triangle[3];
    for (int t = 0; t < soup.Count(); ++t) {
        if (!pass(t)) {
            continue;
        }
        std::copy_n(soup.corners.begin() + 3L * t, 3, triangle);
        callback.processTriangle(triangle, 0, t);
    }
    outHit.fraction = static_cast<float>(callback.m_hitFraction);
    outHit.normal = engine::ToGlm(callback.normal.normalized());
    return callback.isHit;
}

constexpr float DISTANCE_TOLERANCE = 1e-4f; // m
constexpr float TIE_DISTANCE = 1e-5f;       // m

enum class Agreement
{
    SAME,
    SAME_DISTANCE_OTHER_NORMAL,
    DIFFERENT
};

inline Agreement Compare(bool isHitA, const engine::StaticHit& a, bool isHitB, const engine::StaticHit& b,
                         float length)
{
    if (isHitA != isHitB || !isHitA) {
        return isHitA == isHitB ? Agreement::SAME : Agreement::DIFFERENT;
    }
    const float apart = std::abs(a.fraction - b.fraction) * length;
    if (apart > DISTANCE_TOLERANCE) {
        return Agreement::DIFFERENT;
    }
    if (glm::dot(a.normal, b.normal) >= 0.9999f) {
        return Agreement::SAME;
    }
    return apart <= TIE_DISTANCE ? Agreement::SAME_DISTANCE_OTHER_NORMAL : Agreement::DIFFERENT;
}

// Where two surfaces meet (a seam, a corner) a ray meets both at the same distance and either is right:
// the hit must then be the hit of one of the triangles around that point.
inline bool IsHitOfATriangleThere(const TriangleSoup& soup, const Ray& ray, const engine::StaticHit& hit)
{
    const glm::vec3 point = glm::mix(ray.from, ray.to, hit.fraction);
    const float length = glm::length(ray.to - ray.from);
    for (int t = 0; t < soup.Count(); ++t) {
        if (glm::any(glm::lessThan(point + 1e-3f, soup.lows[t])) ||
            glm::any(glm::greaterThan(point - 1e-3f, soup.highs[t]))) {
            continue;
        }
        engine::StaticHit own;
        if (TriangleTestRay(
                soup, ray, [t](int i) { return i == t; }, own) &&
            Compare(true, own, true, hit, length) == Agreement::SAME) {
            return true;
        }
    }
    return false;
}

struct RayComparison
{
    int hits = 0;       // rays that met a surface
    int ties = 0;       // hits at a seam or corner, where Bullet and the grid took different surfaces
    int blindSpots = 0; // rays that Bullet's tree walk let through a triangle its triangle test hits
    int mismatches = 0; // rays the grid answered wrongly
};

// Every ray must get Bullet's answer from the static lookup. Where they differ, Bullet's triangle test on
// every triangle of soup decides: Bullet's tree walk misses some rays that run exactly along a triangle's
// edge or through its corner, which the grid does not. Reports the first few wrong answers in full.
inline RayComparison CompareWithBullet(engine::PhysicsWorld& world, const TriangleSoup& soup,
                                       const std::vector<Ray>& rays)
{
    RayComparison result;
    for (const Ray& ray : rays) {
        engine::StaticHit bullet, grid;
        const bool isBulletHit = BulletStaticRay(world, ray, bullet);
        const bool isGridHit = world.CastStaticRay(ray.from, ray.to, grid);
        const float length = glm::length(ray.to - ray.from);
        Agreement agreement = Compare(isBulletHit, bullet, isGridHit, grid, length);
        if (agreement == Agreement::DIFFERENT) {
            engine::StaticHit every;
            const bool isEveryHit = TriangleTestRay(
                soup, ray, [](int) { return true; }, every);
            agreement = Compare(isEveryHit, every, isGridHit, grid, length);
            result.blindSpots += agreement != Agreement::DIFFERENT ? 1 : 0;
        }
        if (agreement == Agreement::SAME_DISTANCE_OTHER_NORMAL) {
            result.ties += 1;
            agreement = IsHitOfATriangleThere(soup, ray, grid) ? Agreement::SAME : Agreement::DIFFERENT;
        }
        result.hits += isGridHit ? 1 : 0;
        if (agreement == Agreement::DIFFERENT && ++result.mismatches <= 5) {
            ADD_FAILURE() << "ray (" << ray.from.x << ", " << ray.from.y << ", " << ray.from.z << ") to ("
                          << ray.to.x << ", " << ray.to.y << ", " << ray.to.z << "): Bullet "
                          << (isBulletHit ? "hits at " + std::to_string(bullet.fraction)
                                          : std::string("misses"))
                          << " normal (" << bullet.normal.x << ", " << bullet.normal.y << ", "
                          << bullet.normal.z << "), grid "
                          << (isGridHit ? "hits at " + std::to_string(grid.fraction) : std::string("misses"))
                          << " normal (" << grid.normal.x << ", " << grid.normal.y << ", " << grid.normal.z
                          << ")";
        }
    }
    return result;
}

} // namespace physicstest
