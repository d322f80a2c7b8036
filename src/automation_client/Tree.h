#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Lookups in a "tree" reply: an array of objects, each with its "path" and its "components".
namespace automation {

// The object at `path`, or null.
const nlohmann::json* FindObject(const nlohmann::json& tree, const std::string& path);
// The first component of `type` on one object, or null.
const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type);

// As above, but a missing one throws: the callers cannot go on without it.
const nlohmann::json& Object(const nlohmann::json& tree, const std::string& path);
// The first component of `type` anywhere in the tree.
const nlohmann::json& Fields(const nlohmann::json& tree, const std::string& type);
// The component of `type` on the object at `path`.
const nlohmann::json& FieldsAt(const nlohmann::json& tree, const std::string& path, const std::string& type);

}  // namespace automation
