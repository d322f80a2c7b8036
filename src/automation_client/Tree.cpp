/*
 * Linear searches through a "tree" reply, in the order it lists its objects. The Find functions
 * return null for a miss, and the others build on them and throw instead. Results point into the
 * caller's JSON, so that must outlive them and stay unchanged.
 */
#include "Tree.h"

#include <stdexcept>

namespace automation {

const nlohmann::json* FindObject(const nlohmann::json& tree, const std::string& path) {
  for (const auto& o : tree)
    if (o["path"] == path) return &o;
  return nullptr;
}

const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

const nlohmann::json& Object(const nlohmann::json& tree, const std::string& path) {
  if (const nlohmann::json* o = FindObject(tree, path)) return *o;
  throw std::runtime_error("no object at " + path);
}

const nlohmann::json& Fields(const nlohmann::json& tree, const std::string& type) {
  for (const auto& o : tree)
    if (const nlohmann::json* c = FindComponent(o, type)) return *c;
  throw std::runtime_error("no " + type + " in the tree");
}

const nlohmann::json& FieldsAt(const nlohmann::json& tree, const std::string& path, const std::string& type) {
  if (const nlohmann::json* c = FindComponent(Object(tree, path), type)) return *c;
  throw std::runtime_error("no " + type + " at " + path);
}

}  // namespace automation
