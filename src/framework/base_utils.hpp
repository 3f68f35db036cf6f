#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/audio_clip.hpp"
#include "host/math.hpp"
#include "host/resources.hpp"
#include "host/routine.hpp"
#include "host/sprite.hpp"

namespace host {
class GameObject;
}  // namespace host

namespace Kelvra::Core {

class Collider2D;

// A resource of any kind loaded by path; empty when nothing is stored there.
struct LoadedResource {
    std::variant<std::monostate, host::Template, host::SpritePtr, host::AudioClipPtr, const nlohmann::json*> value;
    explicit operator bool() const { return value.index() != 0; }
};

// Static helpers: template and resource loading with a preload cache, path texts, JSON, geometry
// and object queries. Templates are the host's object builders; "no template" is an empty
// host::Template.
class BaseUtils {
public:
    struct LineSegment2D {
        host::Vec2 p1;
        host::Vec2 p2;
    };

    // --- templates and resources -------------------------------------------------------------
    // The template preloaded under exactly `path`, else the template registered at `path`, else an
    // empty template.
    static host::Template LoadTemplate(const std::string& path);
    // Clones LoadTemplate(path) at the world position and rotation (Euler degrees) and returns the
    // clone. A path that gives no template logs a warning and returns nullptr.
    static host::GameObject* CloneTemplate(const std::string& path, host::Vec3 position = {}, host::Vec3 rotation = {});
    // The resource at `path` of whatever kind (template, sprite, audio clip, JSON, tried in that
    // order), or an empty result.
    static LoadedResource LoadResource(const std::string& path);
    // The template at the template folder followed by `path`, or an empty template.
    static host::Template FastLoadTemplate(const std::string& path);
    // The template at "lang/common/" + the template folder + `path`, or an empty template.
    static host::Template LoadCommonTemplate(const std::string& path);
    // Preloads every template registered through ResourceCatalog directly in the folder `path`
    // (which should end with "/": the name is appended without a separator), logging `path` + name
    // for each. A preloaded template keeps the builder it had when it was preloaded.
    static void PreloadTemplatesByPath(const std::string& path);
    static void PreloadTemplates() {}
    static void UnloadTemplates();
    static const std::map<std::string, host::Template>& PreloadedTemplates();
    // A clone from the object pool with `name` as template path, or nullptr.
    static host::GameObject* SpawnTemplateByName(const std::string& name);
    // The JSON resource at `path`, or nullptr when there is none.
    static const nlohmann::json* LoadJSONResource(const std::string& path);

    // --- path texts ----------------------------------------------------------------------------
    // The text after the last "/" up to the last "." (to the end when there is no "."):
    // ui/star.png gives star, star gives star, a/b.c.png gives b.c. A "." before the last "/" is
    // part of a folder name, so a.b/c gives c.
    static std::string GetFilenameWithoutExtension(std::string_view path);
    // The text before the last "/", or the whole path when it holds no "/": ui/atlas gives ui.
    static std::string GetDirname(std::string_view path);

    // --- JSON ----------------------------------------------------------------------------------
    // The elements of an array node in order; empty for any other node.
    template <class Json>
    static std::vector<Json> JSONArrayToList(const Json& node) {
        if (!node.is_array()) return {};
        return std::vector<Json>(node.begin(), node.end());
    }

    // --- geometry ------------------------------------------------------------------------------
    // Whether the segments p-p2 and q-q2 cross; intersection is set to the crossing point, or to
    // (0, 0) when they do not cross. Parallel and collinear segments never cross, whatever the flag.
    static bool LineSegmentIntersect(host::Vec2 p, host::Vec2 p2, host::Vec2 q, host::Vec2 q2, host::Vec2& intersection,
                                     bool considerCollinearOverlapAsIntersect = false);
    static bool LineSegmentIntersect(const LineSegment2D& a, const LineSegment2D& b, host::Vec2& intersection,
                                     bool considerCollinearOverlapAsIntersect = false);
    // Rotates point - pivot by the Euler angles (degrees; z, then x, then y) and adds pivot back.
    static host::Vec3 RotatePointAroundPivot(host::Vec3 point, host::Vec3 pivot, host::Vec3 angles);
    // The outline of a shape in world space: none for a circle; a box's four sides (lower-left,
    // upper-left, upper-right, lower-right and back); a polygon's sides and its closing side.
    static std::vector<LineSegment2D> GetColliderEdges(const Collider2D* col);
    // The first crossing of an edge of col with an edge of otherCol (col's edges outer).
    static bool DetectCollisionPoint(const Collider2D* col, const Collider2D* otherCol, host::Vec2& point);

    // --- object queries ------------------------------------------------------------------------
    // obj or the first object below it (inactive included, parents before children) named `name`.
    static host::GameObject* GetChildRecursive(host::GameObject* obj, std::string_view name);
    static bool IsHitBox(const Collider2D* col);
    static bool IsHurtBox(const Collider2D* col);
    // True when the animation state's name is name followed by a number from 0 to 999 written
    // without leading zeros (Idle0 ... Idle999).
    static bool IsAnimStateStartWith(std::string_view stateName, std::string_view name);

    // --- other ---------------------------------------------------------------------------------
    // The decimal digits of value, most significant first; empty for 0 and negative values.
    static std::vector<int> NumbersIn(int value);
    // "blue", "yellow", "green", "red" or "magenta" for exactly the host colour of that name
    // (tested in that order), "blue" for any other colour.
    static std::string GetDamageColorName(host::Color color);
    static host::Routine AsyncPrint(std::string m);
    static host::Routine WaitForSeconds(float seconds);
};

}  // namespace Kelvra::Core
