/*
 * Reads a template's JSON into one flat list of nodes with parents ahead of their children,
 * copying in the nodes of included templates as it goes. A single walk down the JSON adds nodes,
 * components and decoded fields; object references are only queued on that walk and turned into
 * node indices at the end, once the tree and its final names are known. Running totals of nodes,
 * parts and text are checked along the way, so an oversized template fails during the walk.
 * Failures go through one reader, which carries the location in the file. A parser is good for one
 * parse, since its lists are moved into the result.
 */
#include "platform/resources/template_parser.h"

#include <algorithm>
#include <array>

#include "platform/core/json.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/json_document.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resource_path.h"

namespace pellora {
namespace {
// Bounds that no real template comes near, so that hostile bytes cannot exhaust the stack or
// the memory: objects nested in one file, and objects in one template with its includes.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxNodes = 65536;
// What a build may make, includes and all: a file that names a large template thousands of times
// is small, but what it makes is not. The largest template the game ships makes a few thousand
// parts and a few kilobytes of text.
constexpr std::size_t kMaxParts = std::size_t{1} << 18;
constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;
// Names and tags are looked up and echoed; none the game gives comes near this.
constexpr std::size_t kMaxNameBytes = 128;

constexpr std::array<std::string_view, 9> kNodeKeys = {"name",  "tag",        "active",   "position", "rotation",
                                                       "scale", "components", "children", "template"};

// The path is kept as a view, and the registry and lookup as references, so the caller's arguments
// must outlive the parser.
class Parser {
 public:
  Parser(std::string_view path, const ComponentRegistry& registry, const TemplateLookup& lookup, Resources* resources)
      : path_(path), reader_(std::string(path) + ".json", registry, resources), registry_(registry), lookup_(lookup) {}

  std::shared_ptr<const Template> Parse(std::string_view bytes);

 private:
  // A reference written in this file, to be resolved once the whole tree is known.
  struct PendingReference {
    // Indices rather than pointers: the node, component and field lists may all reallocate while
    // the walk goes on.
    std::size_t node = 0;
    std::size_t component = 0;
    std::size_t field = 0;
    ReferenceRequest request;
  };

  void ParseNode(const Json& in, std::size_t parent, std::size_t depth);
  std::size_t AddNode(std::size_t parent);
  std::size_t Include(const Json& in, std::size_t parent);
  void ParseComponent(const Json& in, std::size_t node, std::size_t inherited);
  void ResolveReferences();
  std::size_t FindObject(const ReferenceRequest& request, const std::vector<std::vector<std::size_t>>& children) const;
  void CheckRoom(std::size_t more) const;
  // Counts what a build will make, and refuses the template past the bounds.
  void Grow(TemplateSize more);
  std::string DecodeName(const Json& in);

  template <typename T>
  T Decode(const Json& in) {
    T value{};
    Codec<T>::Decode(in, reader_, value);
    return value;
  }

  // Runs `read` on the value of `key`, with the key in the location, if the object has it.
  template <typename Read>
  void IfPresent(const Json& in, std::string_view key, Read&& read) {
    const auto found = in.find(key);
    if (found == in.end()) return;
    const FieldReader::Scope scope = reader_.Key(key);
    read(*found);
  }

  std::string_view path_;
  FieldReader reader_;
  const ComponentRegistry& registry_;
  const TemplateLookup& lookup_;
  std::vector<TemplateNode> nodes_;
  std::vector<std::shared_ptr<const Template>> includes_;
  std::vector<PendingReference> pending_;
  TemplateSize size_;
};

// The values in `in` and the bytes of its text, walked without recursion.
TemplateSize SizeOfValue(const Json& in) {
  // Keys count as text but not as parts. For {"a": ["xy", 3]} the parts are the object, the array,
  // the string and the number, so 4, and the text is 1 + 2 = 3 bytes.
  TemplateSize size;
  std::vector<const Json*> open{&in};
  while (!open.empty()) {
    const Json& value = *open.back();
    open.pop_back();
    ++size.parts;
    if (value.is_string()) size.textBytes += value.get_ref<const std::string&>().size();
    if (value.is_array()) {
      for (const Json& entry : value) open.push_back(&entry);
    } else if (value.is_object()) {
      for (const auto& item : value.items()) {
        size.textBytes += item.key().size();
        open.push_back(&item.value());
      }
    }
  }
  return size;
}

std::shared_ptr<const Template> Parser::Parse(std::string_view bytes) {
  // Local to this call, so nothing kept in the template may point into it.
  const Json document = ParseJsonDocument(bytes, reader_);
  ParseNode(document, TemplateNode::kNoParent, 0);
  ResolveReferences();
  return std::make_shared<const Template>(std::string(path_), std::move(nodes_), std::move(includes_), size_);
}

// Works on `self` as an index and looks the node up afresh each time, because adding children can
// move the whole list. The root of the file comes first and so is node 0.
void Parser::ParseNode(const Json& in, std::size_t parent, std::size_t depth) {
  if (!in.is_object()) reader_.FailExpected("an object", in);
  // The root has depth 0, so depth 64 still passes and 65 fails. The count starts again in each
  // included file, which is parsed on its own.
  if (depth > kMaxDepth) reader_.Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep");
  // Checked before a node is added, so a misspelt key is an error instead of being silently
  // ignored.
  for (const auto& item : in.items()) {
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), item.key()) != kNodeKeys.end()) continue;
    const FieldReader::Scope scope = reader_.Key(item.key());
    reader_.Fail("unknown key (expected " +
                 JoinNames(std::vector<std::string_view>(kNodeKeys.begin(), kNodeKeys.end())) + ")");
  }

  std::size_t self = 0;
  // How many components came with the included root. It is fixed before this file's own are added,
  // so only inherited ones can be merged into. With [A, B] inherited and entries B, C, C, the
  // first is merged into index 1 and the others become two new components at 2 and 3.
  std::size_t inherited = 0;
  if (in.contains("template")) {
    IfPresent(in, "template", [&](const Json& value) { self = Include(value, parent); });
    inherited = nodes_[self].components.size();
  } else {
    self = AddNode(parent);
  }

  // These run after the include, so a key given here replaces what the included root had, and an
  // absent key leaves it alone. The size total keeps the replaced name too: an object named "Box"
  // counts 18 bytes of defaults plus 3.
  IfPresent(in, "name", [&](const Json& value) { nodes_[self].name = DecodeName(value); });
  IfPresent(in, "tag", [&](const Json& value) { nodes_[self].tag = DecodeName(value); });
  IfPresent(in, "active", [&](const Json& value) { nodes_[self].active = Decode<bool>(value); });
  IfPresent(in, "position", [&](const Json& value) { nodes_[self].position = Decode<Vector3>(value); });
  IfPresent(in, "rotation", [&](const Json& value) { nodes_[self].rotation = Decode<Quaternion>(value); });
  IfPresent(in, "scale", [&](const Json& value) { nodes_[self].scale = Decode<Vector3>(value); });
  IfPresent(in, "components", [&](const Json& value) {
    const std::size_t count = ExpectArray(value, reader_);
    for (std::size_t i = 0; i < count; ++i) {
      const FieldReader::Scope scope = reader_.Index(i);
      ParseComponent(value[i], self, inherited);
    }
  });
  // Comes after the node itself exists, which keeps every parent earlier in the list than its
  // children. Under an include these are added to the children the included root already has.
  IfPresent(in, "children", [&](const Json& value) {
    const std::size_t count = ExpectArray(value, reader_);
    for (std::size_t i = 0; i < count; ++i) {
      const FieldReader::Scope scope = reader_.Index(i);
      ParseNode(value[i], self, depth + 1);
    }
  });
}

// Compares with the room left, so the sum cannot overflow. The subtraction cannot wrap either,
// provided every addition to the list is checked here first. With 65530 nodes, 6 more fit and 7
// fail.
void Parser::CheckRoom(std::size_t more) const {
  if (more > kMaxNodes - nodes_.size()) {
    reader_.Fail("more than " + std::to_string(kMaxNodes) + " objects in one template");
  }
}

// Both bounds are tested before either total changes, which keeps the totals within their limits
// and the subtractions from wrapping.
void Parser::Grow(TemplateSize more) {
  if (more.parts > kMaxParts - size_.parts) {
    reader_.Fail("more than " + std::to_string(kMaxParts) +
                 " objects, components and values in one template with what it includes");
  }
  if (more.textBytes > kMaxTextBytes - size_.textBytes) {
    reader_.Fail("more than " + std::to_string(kMaxTextBytes) +
                 " bytes of names and text in one template with what it includes");
  }
  size_.parts += more.parts;
  size_.textBytes += more.textBytes;
}

std::string Parser::DecodeName(const Json& in) {
  std::string name = Decode<std::string>(in);
  if (name.size() > kMaxNameBytes) {
    reader_.Fail("a name may hold at most " + std::to_string(kMaxNameBytes) + " bytes, got " +
                 std::to_string(name.size()));
  }
  Grow({0, name.size()});
  return name;
}

std::size_t Parser::AddNode(std::size_t parent) {
  CheckRoom(1);
  TemplateNode& node = nodes_.emplace_back();
  node.parent = parent;
  Grow({1, node.name.size() + node.tag.size()});
  return nodes_.size() - 1;
}

std::size_t Parser::Include(const Json& in, std::size_t parent) {
  const std::string path = Decode<std::string>(in);
  if (!IsResourcePath(path)) {
    reader_.Fail(Quoted(path) + " is not a resource path (names of letters, digits and '_' joined by '/')");
  }
  if (!lookup_) reader_.Fail("cannot include " + path + " here: no other template is available");
  std::shared_ptr<const Template> included;
  // An error from the other template is raised again through the reader, so the message also gives
  // the place of the include in this file.
  try {
    included = lookup_(path);
  } catch (const ResourceError& error) {
    reader_.Fail(error.what());
  }
  if (!included || included->Nodes().empty()) reader_.Fail(path + " has no objects");

  const std::vector<TemplateNode>& nodes = included->Nodes();
  // Both checks come before the copying, so a template too large to fit costs no memory here. Its
  // full size is counted at each include, since its nodes are copied each time.
  CheckRoom(nodes.size());
  Grow(included->Size());
  const std::size_t offset = nodes_.size();
  for (const TemplateNode& node : nodes) {
    TemplateNode& copy = nodes_.emplace_back(node);
    // Parents are indices into the included list and shift with it. With 3 nodes already here, the
    // included root lands at 3 and takes `parent`, while a node whose parent was 1 now has parent
    // 4.
    copy.parent = node.parent == TemplateNode::kNoParent ? parent : node.parent + offset;
    for (ComponentSpec& spec : copy.components) {
      // Targets count from the base, so moving the base moves them all and the targets stay as
      // they were. A field from a nested include with base 2 gets base 5 when the offset is 3.
      for (FieldSetter& field : spec.fields) field.base += offset;
    }
  }
  // Listed once however often it is included. Templates it includes in turn need no entry, as it
  // holds them itself.
  if (std::find(includes_.begin(), includes_.end(), included) == includes_.end()) includes_.push_back(included);
  return offset;
}

void Parser::ParseComponent(const Json& in, std::size_t node, std::size_t inherited) {
  if (!in.is_object()) reader_.FailExpected("an object", in);
  if (!in.contains("type")) reader_.Fail("missing \"type\"");
  const ComponentType* type = nullptr;
  // Looked up ahead of the other keys, wherever it stands in the object, because the fields can
  // only be decoded once the type is known.
  IfPresent(in, "type", [&](const Json& value) {
    const std::string name = Decode<std::string>(value);
    type = registry_.Find(name);
    if (type == nullptr) reader_.Fail("unknown component type " + Quoted(name));
  });

  // Fields given for a type the included template already has are set on top of its own.
  std::size_t index = 0;
  while (index < inherited && nodes_[node].components[index].type != type) ++index;
  // No inherited component matched, which is also the case for an object without an include, where
  // `inherited` is 0. Merging into an existing component adds no part for the component, only for
  // its field values.
  if (index == inherited) {
    Grow({1, 0});
    nodes_[node].components.push_back({type, type->Factory(), {}});
    index = nodes_[node].components.size() - 1;
  }

  for (const auto& item : in.items()) {
    if (item.key() == "type") continue;
    const FieldReader::Scope scope = reader_.Key(item.key());
    const FieldDecoder* decoder = type->FindField(item.key());
    if (decoder == nullptr) {
      const std::string names = type->FieldNames();
      reader_.Fail("unknown field of " + type->Name() +
                   (names.empty() ? " (it has none)" : " (expected " + names + ")"));
    }
    // Counted before decoding, so an oversized value is refused before it is turned into a field.
    Grow(SizeOfValue(item.value()));
    std::vector<FieldSetter>& fields = nodes_[node].components[index].fields;
    fields.push_back(decoder->Decode(item.value(), reader_));
    // Must be emptied after each field: the requests are tied to the setter just added, and any
    // left over would be credited to the next one.
    for (ReferenceRequest& request : reader_.TakeReferences()) {
      pending_.push_back({node, index, fields.size() - 1, std::move(request)});
    }
  }
}

void Parser::ResolveReferences() {
  if (pending_.empty()) return;
  std::vector<std::vector<std::size_t>> children(nodes_.size());
  // Starts at 1 because node 0 has no parent, and kNoParent would index far outside the list.
  for (std::size_t i = 1; i < nodes_.size(); ++i) children[nodes_[i].parent].push_back(i);

  for (const PendingReference& pending : pending_) {
    const ReferenceRequest& request = pending.request;
    const std::size_t target = FindObject(request, children);
    // With a probe, the object must carry a matching component. Each spec makes a throwaway
    // component to ask, stopping at the first that fits.
    if (request.probe != nullptr) {
      const std::vector<ComponentSpec>& specs = nodes_[target].components;
      const bool carries = std::any_of(specs.begin(), specs.end(), [&](const ComponentSpec& spec) {
        const std::unique_ptr<Component> probe = spec.create();
        return request.probe(*probe);
      });
      // The walk is over and the reader's current location has unwound, so the place saved with
      // the request is used.
      if (!carries) reader_.FailAt(request.location, Quoted(request.path) + " has no " + request.expected);
    }
    // The index counts from node 0, the root of this file, as the targets of a field written in
    // this file must.
    nodes_[pending.node].components[pending.component].fields[pending.field].targets[request.slot] = target;
  }
}

// Walks down from the root of the file, not from the object that holds the reference. "Arm/Hand"
// first finds the root's child "Arm", then that node's child "Hand"; an empty path gives the root.
std::size_t Parser::FindObject(const ReferenceRequest& request,
                               const std::vector<std::vector<std::size_t>>& children) const {
  std::size_t target = 0;
  std::string_view rest = request.path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    const std::vector<std::size_t>& candidates = children[target];
    // Siblings may share a name as long as no reference passes through it, so duplicates are
    // counted here and not when the nodes are added.
    const auto count = std::count_if(candidates.begin(), candidates.end(),
                                     [&](std::size_t child) { return nodes_[child].name == name; });
    if (count == 0) reader_.FailAt(request.location, "no object " + Quoted(request.path) + " in the template");
    if (count > 1) {
      reader_.FailAt(request.location, Quoted(request.path) + " is ambiguous: " + std::to_string(count) +
                                           " objects there are named " + Quoted(name));
    }
    target = *std::find_if(candidates.begin(), candidates.end(),
                           [&](std::size_t child) { return nodes_[child].name == name; });
  }
  return target;
}

}  // namespace

std::shared_ptr<const Template> ParseTemplate(std::string_view path, std::string_view bytes,
                                              const ComponentRegistry& registry, const TemplateLookup& lookup,
                                              Resources* resources) {
  CheckResourcePath(path);
  return Parser(path, registry, lookup, resources).Parse(bytes);
}

}  // namespace pellora
