/*
 * Builds a node tree from a template in three stages. The constructor expands includes and
 * overrides into one plain dictionary tree, BuildNodes creates nodes and empty components from it,
 * and ReadComponents fills the components in. Between the last two, _unread carries each component
 * with its JSON. Its pointers do not own, so the tree that BuildNodes returned must still be alive
 * when ReadComponents runs.
 */
#include "engine/content/template_builder.h"

#include <algorithm>
#include <deque>

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/layer_table.h"

namespace vantor {

namespace {

// A node's own keys.
struct NodeFields {
  std::string name;
  std::string tag;
  std::string layer;
  bool isActive = true;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1};
  // Kept as raw values, so that reading a node accepts these keys but leaves their contents to
  // AddComponents and Build.
  Value components;
  Value children;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("tag", tag);
    fields("layer", layer);
    fields("active", isActive);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("components", components);
    fields("children", children);
  }
};

// Replaces every "include" and "override" with what it stands for.
class Expander {
 public:
  DictionaryPtr ExpandFile(const std::string& path, const Value& json) {
    _files.push_back(path);
    const Source source(json, path + ".json");
    DictionaryPtr node = Expand(source);
    _files.pop_back();
    // Asks the file's own members, not the expanded node, which may already have a name from an
    // include. A file "enemies/orc" that gives no name is thus called "orc", whatever it includes.
    if (!source.Members().Contains("name")) node->Set("name", Split(path, '/').back());
    return node;
  }

 private:
  DictionaryPtr Expand(const Source& source) {
    const bool includes = source.Members().Contains("include");
    // The included tree is the base and this object's own keys go on top, so they win.
    DictionaryPtr node = includes ? Include(source.Member("include")) : MakeDictionary();
    LayOver(*node, source);
    return node;
  }

  DictionaryPtr Include(const Source& source) {
    const std::string path = source.Json().ToString();
    // _files holds only the files being expanded right now. A template may be included twice side
    // by side, but not from within itself, which would never end.
    if (std::find(_files.begin(), _files.end(), path) != _files.end()) {
      source.Fail("\"" + path + "\" includes itself");
    }
    const auto json = Content::ReadJson(path);
    if (!json) source.Fail("there is no template \"" + path + "\"");
    return ExpandFile(path, *json);
  }

  void LayOver(Dictionary& node, const Source& source) {
    // Overrides go first, so their paths are looked up in the included tree, before this object
    // adds children of its own.
    if (source.Members().Contains("override")) Override(node, source.Member("override"));
    for (const auto& [key, value] : source.Members()) {
      if (key == "children") {
        AppendChildren(node, source.Member(key));
      } else if (key != "include" && key != "override") {
        Merge(node, key, value);
      }
    }
  }

  void Override(Dictionary& node, const Source& overrides) {
    for (const auto& entry : overrides.Members()) {
      Dictionary* target = &node;
      for (const std::string& name : Split(entry.first, '/')) {
        // Each step may skip levels: "Arm/Hand" finds "Arm" anywhere below the node, then "Hand"
        // anywhere below that.
        target = FindDescendant(*target, name);
        if (!target) overrides.Fail("there is no \"" + entry.first + "\"");
      }
      LayOver(*target, overrides.Member(entry.first));
    }
  }

  void AppendChildren(Dictionary& node, const Source& children) {
    // Starts a list of its own to append to. Children enter a node only here and already expanded,
    // which is why FindDescendant can take them for dictionaries unchecked.
    if (!node.Contains("children")) node.Set("children", Value::List({}));
    const auto list = node.At("children").As<ListPtr>();
    for (size_t i = 0; i < children.Count(); ++i) list->push_back(Expand(children.Element(i)));
  }

  // An object that names its "$type" starts afresh: the old one's fields need not be its own.
  static void Merge(Dictionary& into, const std::string& key, const Value& value) {
    const Value* old = into.Find(key);
    const auto members = value.Try<DictionaryPtr>();
    // Only two objects are merged; otherwise the new value replaces the old. Laying {"mass": 5}
    // over {"mass": 1, "drag": 2} gives mass 5 and drag 2, while a null put over a component makes
    // AddComponents skip it.
    if (!old || !old->Is<DictionaryPtr>() || !members || (*members)->Contains("$type")) {
      return into.Set(key, value);
    }
    for (const auto& [name, member] : **members) Merge(*old->As<DictionaryPtr>(), name, member);
  }

  // Searches breadth first, so of several nodes with one name the shallowest is found. The node
  // itself is not considered.
  static Dictionary* FindDescendant(Dictionary& node, const std::string& name) {
    for (std::deque<Dictionary*> queue = {&node}; !queue.empty(); queue.pop_front()) {
      const Value* children = queue.front()->Find("children");
      if (!children) continue;
      for (const Value& child : *children->As<ListPtr>()) {
        Dictionary* candidate = child.As<DictionaryPtr>().get();
        const Value* childName = candidate->Find("name");
        if (childName && childName->ToString() == name) return candidate;
        queue.push_back(candidate);
      }
    }
    return nullptr;
  }

  std::vector<std::string> _files;
};

}  // namespace

// _expanded is computed from _path, because path has been moved from by then; this relies on _path
// being declared first.
TemplateBuilder::TemplateBuilder(std::string path, const Value& json)
    : _path(std::move(path)), _expanded(Expander().ExpandFile(_path, json)) {}

std::unique_ptr<Node> TemplateBuilder::BuildNodes() { return Build(_expanded, _path + ".json: "); }

void TemplateBuilder::ReadComponents() {
  for (const auto& [component, key, json] : _unread) {
    Node& node = component->GetNode();
    const Source source(json, _path + ".json: " + node.Path() + ": " + key, &node);
    if (source.Members().Contains("enabled")) {
      bool isEnabled = true;
      ReadPlain(source.Member("enabled"), isEnabled);
      component->SetEnabled(isEnabled);
      // Read fails on keys that the component does not list, so this one is taken out beforehand.
      // The source borrows the same dictionary and sees the removal.
      json.As<DictionaryPtr>()->Remove("enabled");
    }
    Fields::Read(source, *component);
  }
}

std::unique_ptr<Node> TemplateBuilder::Build(const Value& json, const std::string& parentPlace) {
  const Value* name = json.As<DictionaryPtr>()->Find("name");
  // The name is fetched ahead of the other fields so that faults in reading them can be placed, as
  // in "hero.json: Hero/Arm".
  const std::string place = parentPlace + (name ? name->ToString() : "(unnamed)");
  const Source source(json, place);
  NodeFields fields;
  Fields::Read(source, fields);

  std::unique_ptr<Node> node(new Node(fields.name));
  node->SetTag(fields.tag);
  node->SetActive(fields.isActive);
  node->SetLocalPosition(fields.position);
  node->SetLocalEulerAngles(fields.rotation);
  node->SetLocalScale(fields.scale);
  if (!fields.layer.empty()) {
    const int layer = LayerTable::Get().IndexOf(fields.layer);
    if (layer < 0) source.Fail("unknown layer \"" + fields.layer + "\"");
    node->SetLayer(layer);
  }

  if (!fields.components.IsNull()) AddComponents(*node, source.Member("components"));
  if (const auto children = fields.children.Try<ListPtr>()) {
    for (const Value& child : **children) node->Adopt(Build(child, place + "/"));
  }
  return node;
}

void TemplateBuilder::AddComponents(Node& node, const Source& components) {
  for (const auto& [key, fields] : components.Members()) {
    if (fields.IsNull()) continue;
    // What follows "#" only keeps keys distinct, so one node can hold "Light" and "Light#2", both
    // of type "Light".
    std::unique_ptr<Authored> object = ContentTypes::Create(key.substr(0, key.find('#')));
    // Also catches a null object, since dynamic_cast of null yields null.
    if (!dynamic_cast<Component*>(object.get()))
      components.Fail("unknown component \"" + key + "\"");
    std::unique_ptr<Component> component(static_cast<Component*>(object.release()));
    // Must come before Attach, as the move leaves the local pointer empty.
    _unread.push_back({component.get(), key, fields});
    node.Attach(std::move(component));
  }
}

}  // namespace vantor
