// The host-facing helpers of BaseUtils: templates, resources, geometry and object queries.
#include "framework/base_utils.hpp"

#include <cmath>

#include "framework/base_path.hpp"
#include "framework/class_extensions.hpp"
#include "framework/collider_2d.hpp"
#include "framework/resource_catalog.hpp"
#include "framework/simple_pool.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"

namespace Kelvra::Core {

using Extensions::ClassExtensions;

namespace {
struct PreloadCache {
    std::map<std::string, host::Template> templates;
};
// Preloaded templates belong to the engine whose store they came from.
std::map<std::string, host::Template>& Preloaded() {
    // Without a current engine the static map is used instead. What is preloaded there is not
    // found once an engine is current, because lookups then go to that engine's own map.
    if (host::Engine* engine = host::Engine::Current()) return engine->Service<PreloadCache>().templates;
    static PreloadCache cache;
    return cache.templates;
}

// Asks HasTemplate first, so an unregistered path gives an empty template without LoadTemplate
// being called.
host::Template RegisteredTemplate(const std::string& path) {
    return host::Resources::HasTemplate(path) ? host::Resources::LoadTemplate(path) : host::Template{};
}
}  // namespace

host::Template BaseUtils::LoadTemplate(const std::string& path) {
    const auto& preloaded = Preloaded();
    // The preloaded entry wins even if another template has since been registered at the same
    // path.
    if (auto it = preloaded.find(path); it != preloaded.end()) return it->second;
    return RegisteredTemplate(path);
}

host::GameObject* BaseUtils::CloneTemplate(const std::string& path, host::Vec3 position, host::Vec3 rotation) {
    const host::Template tmpl = LoadTemplate(path);
    if (!tmpl) {
        host::Log::Warning("BaseUtils::CloneTemplate: no template at " + path);
        return nullptr;
    }
    host::GameObject* clone = tmpl.Instantiate(nullptr);
    // An instantiation that yields nothing returns nullptr without a warning, unlike the missing
    // template above, so callers must test the result in both cases.
    if (!clone) return nullptr;
    clone->transform().SetPosition(position);
    clone->transform().SetEulerAngles(rotation);
    return clone;
}

LoadedResource BaseUtils::LoadResource(const std::string& path) {
    if (host::Resources::HasTemplate(path)) return {host::Resources::LoadTemplate(path)};
    // Each pointer is tested before it is wrapped. LoadedResource only looks at which alternative
    // it holds, so a null pointer stored in it would count as a found resource.
    if (auto sprite = host::Resources::LoadSprite(path)) return {sprite};
    if (auto clip = host::Resources::LoadAudioClip(path)) return {clip};
    if (const nlohmann::json* json = host::Resources::LoadJson(path)) return {json};
    return {};
}

// Goes straight to the registered templates and does not consult the preload cache, unlike
// LoadTemplate. "Stage/StageMap1" is looked up as "Templates/Stage/StageMap1".
host::Template BaseUtils::FastLoadTemplate(const std::string& path) {
    return RegisteredTemplate(std::string(BasePath::TemplateFolder) + path);
}

host::Template BaseUtils::LoadCommonTemplate(const std::string& path) {
    return RegisteredTemplate(BasePath::GetTemplateBasePath() + path);
}

void BaseUtils::PreloadTemplatesByPath(const std::string& path) {
    for (auto& entry : ResourceCatalog::TemplatesIn(path)) {
        // Relies on the entry's path beginning with `path`: for the folder "Templates/" and the
        // entry "Templates/Coin" the name is "Coin". The key is then the full path again, which is
        // what LoadTemplate searches for, and preloading a folder twice replaces its entries.
        const std::string name = entry.path.substr(path.size());
        host::Log::Info(path + name);
        Preloaded()[path + name] = std::move(entry.tmpl);
    }
}

void BaseUtils::UnloadTemplates() { Preloaded().clear(); }

const std::map<std::string, host::Template>& BaseUtils::PreloadedTemplates() { return Preloaded(); }

host::GameObject* BaseUtils::SpawnTemplateByName(const std::string& name) { return SimplePool::Spawn(name); }

const nlohmann::json* BaseUtils::LoadJSONResource(const std::string& path) { return host::Resources::LoadJson(path); }

// Solves p + t*r = q + u*s, where t and u are the fractions travelled along each segment. For
// (0,0)-(4,0) and (1,-1)-(1,1), t is 0.25 and u is 0.5, so the crossing is (1,0).
bool BaseUtils::LineSegmentIntersect(host::Vec2 p, host::Vec2 p2, host::Vec2 q, host::Vec2 q2, host::Vec2& intersection,
                                     bool /*considerCollinearOverlapAsIntersect*/) {
    intersection = {0.0f, 0.0f};
    const host::Vec2 r = p2 - p;
    const host::Vec2 s = q2 - q;
    const float d = ClassExtensions::Cross(r, s);
    const float e = ClassExtensions::Cross(q - p, r);
    // A zero cross product means parallel directions or a segment of no length. It has to be ruled
    // out before the divisions below.
    if (ClassExtensions::IsZero(d)) return false;
    const float u = e / d;
    const float t = ClassExtensions::Cross(q - p, s) / d;
    // Both ranges include their ends, so segments that merely touch at an end point count as
    // crossing.
    if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f) {
        intersection = p + r * t;
        return true;
    }
    return false;
}

bool BaseUtils::LineSegmentIntersect(const LineSegment2D& a, const LineSegment2D& b, host::Vec2& intersection,
                                     bool considerCollinearOverlapAsIntersect) {
    return LineSegmentIntersect(a.p1, a.p2, b.p1, b.p2, intersection, considerCollinearOverlapAsIntersect);
}

host::Vec3 BaseUtils::RotatePointAroundPivot(host::Vec3 point, host::Vec3 pivot, host::Vec3 angles) {
    host::Vec3 v = point - pivot;
    // The order of the three turns matters, since each works on the result of the one before. With
    // z = 90 alone, an offset of (1,0,0) becomes (0,1,0).
    const float z = angles.z * host::kDeg2Rad, x = angles.x * host::kDeg2Rad, y = angles.y * host::kDeg2Rad;
    // Around z, then x, then y.
    v = {v.x * std::cos(z) - v.y * std::sin(z), v.x * std::sin(z) + v.y * std::cos(z), v.z};
    v = {v.x, v.y * std::cos(x) - v.z * std::sin(x), v.y * std::sin(x) + v.z * std::cos(x)};
    v = {v.x * std::cos(y) + v.z * std::sin(y), v.y, -v.x * std::sin(y) + v.z * std::cos(y)};
    return v + pivot;
}

std::vector<BaseUtils::LineSegment2D> BaseUtils::GetColliderEdges(const Collider2D* col) {
    std::vector<LineSegment2D> edges;
    if (!col) return edges;
    const host::Transform& t = col->transform();
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(col)) {
        const host::Vec3 centre = t.position();
        const host::Vec3 scale = t.localScale();
        // Half extents, measured from the centre: a width of 2 at scale 3 gives hw = 3.
        const float hw = box->size.x * scale.x * 0.5f, hh = box->size.y * scale.y * 0.5f;
        const host::Vec3 angles = t.eulerAngles();
        auto corner = [&](float dx, float dy) {
            return RotatePointAroundPivot(centre + host::Vec3{dx, dy, 0.0f}, centre, angles).xy();
        };
        const host::Vec2 ll = corner(-hw, -hh), ul = corner(-hw, hh), ur = corner(hw, hh), lr = corner(hw, -hh);
        edges = {{ll, ul}, {ul, ur}, {ur, lr}, {lr, ll}};
    } else if (const auto* poly = dynamic_cast<const PolygonCollider2D*>(col)) {
        const auto& pts = poly->points;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const host::Vec2 a = t.TransformPoint(host::Vec3(pts[i])).xy();
            // The modulo closes the outline: with 4 points, the last side runs from point 3 back
            // to point 0.
            const host::Vec2 b = t.TransformPoint(host::Vec3(pts[(i + 1) % pts.size()])).xy();
            edges.push_back({a, b});
        }
    }
    return edges;
}

// Compares outlines only, so a shape lying wholly inside the other gives false. When either
// collider has no edges, point is left untouched; when edges exist but none cross, the last test
// has set it to (0,0).
bool BaseUtils::DetectCollisionPoint(const Collider2D* col, const Collider2D* otherCol, host::Vec2& point) {
    const auto mine = GetColliderEdges(col);
    const auto theirs = GetColliderEdges(otherCol);
    if (mine.empty() || theirs.empty()) return false;
    for (const auto& a : mine) {
        for (const auto& b : theirs) {
            if (LineSegmentIntersect(a, b, point)) return true;
        }
    }
    return false;
}

host::GameObject* BaseUtils::GetChildRecursive(host::GameObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    if (obj->name() == name) return obj;
    // Depth first: a child's whole subtree is searched before its next sibling, so a deep match
    // under the first child beats a direct second child of that name.
    for (host::GameObject* child : obj->children()) {
        if (host::GameObject* found = GetChildRecursive(child, name)) return found;
    }
    return nullptr;
}

// The tag only has to contain the text, in this exact case, so "EnemyHitBox" matches as well.
bool BaseUtils::IsHitBox(const Collider2D* col) { return col && col->tag().find("HitBox") != std::string::npos; }
bool BaseUtils::IsHurtBox(const Collider2D* col) { return col && col->tag().find("HurtBox") != std::string::npos; }

std::string BaseUtils::GetDamageColorName(host::Color color) {
    if (color == host::Color::Blue()) return "blue";
    if (color == host::Color::Yellow()) return "yellow";
    if (color == host::Color::Green()) return "green";
    if (color == host::Color::Red()) return "red";
    if (color == host::Color(1.0f, 0.0f, 1.0f, 1.0f)) return "magenta";
    // Shares its result with real blue, so callers cannot tell an unlisted colour from it.
    return "blue";
}

host::Routine BaseUtils::AsyncPrint(std::string /*m*/) { co_await host::NextFrame{}; }

host::Routine BaseUtils::WaitForSeconds(float seconds) { co_await host::WaitSeconds{seconds}; }

}  // namespace Kelvra::Core
