// Object templates. There is no editor, so a template is a function that builds an object, registered for the life of
// the process under its resource path:
//   const TemplateRegistration kShop("UI/Shop", BuildShop);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// Fills in the fresh root object that it is given.
using TemplateBuilder = std::function<void(SceneObject& root)>;

class ObjectTemplate {
 public:
  static void Register(std::string path, TemplateBuilder build);
  // Null when there is none. Load also logs that as an error.
  static const ObjectTemplate* Find(std::string_view path);
  static const ObjectTemplate* Load(std::string_view path);
  static std::vector<std::string> AllPaths();

  // The new object is named after the path's last part followed by "(Clone)", and its OnCreate hooks have run.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(Vec3 worldPosition, SceneObject* parent = nullptr) const;

 private:
  SceneObject& Make(SceneObject* parent, const Vec3* worldPosition) const;

  std::string name_;
  TemplateBuilder build_;
};

// By path. A missing template is logged as an error and gives an empty object.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);
SceneObject& Instantiate(std::string_view path, Vec3 worldPosition, SceneObject* parent = nullptr);

// An object's name without the "(Clone)".
std::string_view TemplateName(const SceneObject& object);

struct TemplateRegistration {
  TemplateRegistration(std::string path, TemplateBuilder build) {
    ObjectTemplate::Register(std::move(path), std::move(build));
  }
  // For a family: the function registers a template for each row of its table.
  explicit TemplateRegistration(void (*registerFamily)()) { registerFamily(); }
};
