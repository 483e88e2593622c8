/*
 * Builds the wardrobe's JSON records from the item catalogue, the looks sheet and an optional
 * colour table. Build first reads and cross-checks the sheets, then sorts the looks into bodies,
 * accessories and hairs, and writes one document per item. Three things grow along the way and are
 * written at the end: the four resource lists, the palette of materials and the jewel offers.
 * Items are kept in maps ordered by id, so the same input gives the same documents in the same
 * order. Any error returns before a document list exists, so the caller gets either the whole set
 * or none.
 */
#include "game/tables/WardrobeJsonBuilder.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/tables/CSVReader.h"

namespace pruxa {

using engine::Error;
using engine::Result;
using Json = nlohmann::ordered_json;

namespace {

// Rig slots and sides, as the records store them.
enum PartNo { Shoe = 1, Heel = 2, ReferenceShoe = 3, Spine3 = 5, Head = 6, ForeArm = 7, RightHand = 9 };
enum SideNo { Right = 1, Left = 2, Middle = 4 };
enum DsNo { Halloween = 4 };

constexpr const char* kAnimator = "Animators/Character";
constexpr const char* kShowroomAnimator = "Animators/ShowroomCharacter";  // its poses, triggered by the showroom
// Stands in when a look's defaultHair is missing or not an integer.
constexpr int kEmptyHair = 4000;

// One row of the looks sheet, except that type is taken from the catalogue. The shape "none" marks
// an item that has no mesh of its own.
struct Look {
  int id = 0;
  std::string type, shape;
  float heelHeight = 0;
  bool male = false;
  int defaultHair = 0;
  std::vector<int> closes;  // hair parts a hat hides
};

// Four decimals as written, not the float's binary expansion.
double Dec(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }
// Rounding also cleans up products: 0.34 times 1.12 is written as 0.3808.
Json Vec(float x, float y, float z) { return Json{{"x", Dec(x)}, {"y", Dec(y)}, {"z", Dec(z)}}; }
// The rotation is fixed to the identity, so a pose built here can shift and scale but not turn.
Json Pose(float px, float py, float pz, float sx, float sy, float sz) {
  return Json{{"position", Vec(px, py, pz)}, {"rotation", Json{{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}},
              {"scale", Vec(sx, sy, sz)}};
}
std::string Mesh(const std::string& name) { return std::string(WardrobeJsonBuilder::kMeshRoot) + name; }
std::string Material(const std::string& name) { return std::string(WardrobeJsonBuilder::kMaterialRoot) + name; }

struct Rgb {
  float r, g, b;
};

// A steady colour for an item the colour table does not name: hues spread by the id.
Rgb Derived(int id) {
  // Neighbouring ids land 137 degrees apart on the colour wheel, and since 137 and 360 share no
  // factor, a hue comes back only after 360 ids. Id 3 gives 411 % 360 = 51 degrees, so h is 0.85.
  const float h = static_cast<float>((id * 137) % 360) / 60.0f;
  const float s = 0.6f, v = 0.85f;
  // The wheel has six sectors; i picks the sector and f is the position inside it. For h = 0.85
  // that is sector 0 with f = 0.85: red stays at 0.85, green is about 0.77 and blue is 0.34.
  const int i = static_cast<int>(h) % 6;
  const float f = h - static_cast<float>(static_cast<int>(h));
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// Accepts exactly a hash sign and six hex digits: "#ff8000" gives 1, about 0.502 and 0. On failure
// out is left untouched, so the caller must look at the result first.
bool Hex(const std::string& text, Rgb& out) {
  unsigned r = 0, g = 0, b = 0;
  if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
  out = {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
  return true;
}

// Adding a half before the cast rounds to the nearest thousandth, which holds for values from zero
// up; colour channels are never negative.
float Round(float v) { return static_cast<float>(static_cast<int>(v * 1000 + 0.5f)) / 1000.0f; }

Json ColorJson(Rgb c) { return Json{{"r", Round(c.r)}, {"g", Round(c.g)}, {"b", Round(c.b)}, {"a", 1.0}}; }

// Skin tones, picked by the body's id.
constexpr Rgb kSkinTones[] = {{0.96f, 0.80f, 0.69f}, {0.87f, 0.67f, 0.53f}, {0.74f, 0.53f, 0.39f},
                              {0.55f, 0.38f, 0.26f}, {0.99f, 0.87f, 0.78f}, {0.42f, 0.28f, 0.20f}};

// An empty mesh name stays empty instead of turning into the bare mesh folder. That is how an item
// of shape "none" records that it has nothing to draw.
Json Entry(const std::string& mesh, const std::vector<std::string>& materials) {
  Json m = Json::array();
  for (const std::string& name : materials) m.push_back(Material(name));
  return Json{{"TargetMesh", mesh.empty() ? std::string() : Mesh(mesh)}, {"MeshMaterials", m}};
}

Json ItemEntry(const std::string& mesh, const std::vector<std::string>& materials, int side, int part, bool child) {
  Json e = Entry(mesh, materials);
  e["Side"] = side;
  e["BonePart"] = part;
  e["IsChild"] = child;
  return e;
}

struct Slot {
  int side, part;
};

// The holders an accessory of each type goes on.
std::vector<Slot> SlotsOf(const std::string& type) {
  if (type == "BAGS") return {{Right, RightHand}};
  if (type == "NECKLACE") return {{Middle, Spine3}};
  // Two slots mean two mesh entries, two poses on a body, and an offer marked as two-sided.
  if (type == "BRACELETS") return {{Left, ForeArm}, {Right, ForeArm}};
  return {{Middle, Head}};  // hats
}

// Where one accessory mesh sits on a body, in the spine's space; a broader male body carries it wider.
Json AccessoryPose(const Look& item, const Slot& slot, bool male) {
  // The factor moves things outward and leaves heights alone: a bag at x 0.34 goes to 0.3808 on a
  // male body, while its y stays the same. A necklace is also scaled wider.
  const float w = male ? 1.12f : 1.0f;
  Json p;
  if (item.type == "BAGS") {
    // The scales come out as 0.16 on all axes for a round bag, 0.18 by 0.07 by 0.07 for a clutch,
    // and 0.16 by 0.14 by 0.07 for any other shape.
    const bool round = item.shape == "round", clutch = item.shape == "clutch";
    p = Pose(0.34f * w, clutch ? 0.0f : -0.1f, 0.03f, clutch ? 0.18f : 0.16f, round ? 0.16f : clutch ? 0.07f : 0.14f,
             round ? 0.16f : 0.07f);
  } else if (item.type == "NECKLACE") {
    p = Pose(0, 0.41f, 0.09f * w, 0.16f * w, item.shape == "pendant" ? 0.16f : 0.08f, 0.03f);
  } else if (item.type == "BRACELETS") {
    // The wrists mirror each other in x; on a male body they sit at -0.2464 and 0.2464.
    const float x = (slot.side == Left ? -0.22f : 0.22f) * w;
    p = Pose(x, 0.06f, 0, 0.12f, item.shape == "cuff" ? 0.09f : 0.05f, 0.12f);
  } else {
    const bool wide = item.shape == "wide", top = item.shape == "top";
    p = Pose(0, top ? 0.86f : 0.79f, item.shape == "cap" ? 0.03f : 0, wide ? 0.42f : 0.27f, top ? 0.22f : 0.1f,
             wide ? 0.42f : 0.27f);
  }
  Json pos{{"Side", slot.side}, {"BonePart", slot.part}, {"TransformSerializable", p}, {"IsChild", true},
           {"ShapeKeyValues", Json::array()}};
  // A choker is drawn tight around the neck through its blend shape, so it needs a skinned holder.
  if (item.type == "NECKLACE" && item.shape == "choker") pos["ShapeKeyValues"].push_back({{"Index", 0}, {"Value", 60}});
  return pos;
}

// The type goes in first, and as the JSON keeps insertion order it stays the first key of the
// document.
Json Doc(const char* type) { return Json{{"$type", type}}; }

// One key per line and one list entry per line, so a changed look is a short diff in a small file.
std::string Lines(const Json& doc) {
  std::string out = "{\n";
  size_t n = 0;
  for (const auto& [key, value] : doc.items()) {
    out += "  " + Json(key).dump() + ": ";
    // Only top-level arrays are spread out, with anything nested in an entry staying on that
    // entry's line. An empty array takes the other branch and is written as [].
    if (value.is_array() && !value.empty()) {
      out += "[\n";
      for (size_t i = 0; i < value.size(); ++i) out += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
      out += "  ]";
    } else {
      out += value.dump();
    }
    // The counter is raised before the comparison, so the last key gets no comma, which JSON would
    // not allow.
    out += ++n < doc.size() ? ",\n" : "\n";
  }
  return out + "}\n";
}

std::string Key(int id) { return std::to_string(id); }

}  // namespace

Result<std::vector<WardrobeJsonBuilder::Document>> WardrobeJsonBuilder::Build(std::string_view itemCsv,
                                                                                std::string_view looksCsv,
                                                                                std::string_view colorsJson,
                                                                                std::string_view itemsName,
                                                                                std::string_view looksName) {
  std::map<int, std::string> catalogue;  // id -> type
  for (const CSVReader::Row& row : CSVReader::Read(itemCsv)) {
    auto id = CSVReader::RequireInt(row, "itemId", itemsName);
    if (!id) return id.error();
    auto type = CSVReader::RequireText(row, "itemType", itemsName);
    if (!type) return type.error();
    // If an id appears twice in the catalogue, the later row wins.
    catalogue[*id] = *type;
  }
  std::map<int, Look> looks;
  for (const CSVReader::Row& row : CSVReader::Read(looksCsv)) {
    auto id = CSVReader::RequireInt(row, "itemId", looksName);
    if (!id) return id.error();
    auto shape = CSVReader::RequireText(row, "shape", looksName);
    if (!shape) return shape.error();
    const std::string where = std::string(looksName) + ":" + std::to_string(row.line) + ": ";
    auto it = catalogue.find(*id);
    // Both directions are checked: a look without a catalogue item fails here, and an item without
    // a look fails after the loop.
    if (it == catalogue.end()) return Error{0, where + "item " + std::to_string(*id) + " is not in the catalogue"};
    Look look;
    look.id = *id;
    look.type = it->second;
    look.shape = *shape;
    // The reader types 1 as an integer and 0.5 as a float, so both kinds are accepted. A missing
    // or textual height stays 0.
    if (const CSVReader::Value* h = row.Find("heelHeight")) {
      if (auto* f = std::get_if<float>(h))
        look.heelHeight = *f;
      else if (auto* i = std::get_if<int32_t>(h))
        look.heelHeight = static_cast<float>(*i);
    }
    look.male = CSVReader::OptionalInt(row, "isMale").value_or(0) != 0;
    look.defaultHair = CSVReader::OptionalInt(row, "defaultHair").value_or(kEmptyHair);
    if (const CSVReader::Value* c = row.Find("hairClose")) {
      // The cell is turned back into text because the reader may have typed it as a number, which
      // then fails below as an unknown part. "Base;Tail" gives 0 and 1, the numbers of HairParts;
      // empty pieces, such as after a closing semicolon, are skipped.
      const std::string text = CSVReader::ToText(*c);
      size_t start = 0;
      while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        if (part == "Base") look.closes.push_back(0);
        else if (part == "Tail") look.closes.push_back(1);
        else if (part == "Bang") look.closes.push_back(2);
        else if (!part.empty()) return Error{0, where + "hairClose names no hair part: \"" + part + "\""};
        start = end + 1;
      }
    }
    looks[*id] = look;
  }
  // This runs after all looks are read, since rows may come in any order. Pets are exempt and may
  // be left out of the looks sheet.
  for (const auto& [id, type] : catalogue)
    if (type != "PET" && !looks.count(id))
      return Error{0, std::string(looksName) + ": item " + std::to_string(id) + " (" + type + ") has no look"};

  std::map<std::string, Rgb> colors;
  // Empty text means no colour table, and all item colours are then derived. Text that is present
  // but not a JSON object is an error.
  if (!colorsJson.empty()) {
    const auto doc = nlohmann::json::parse(colorsJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Error{0, "item colours: not a JSON object"};
    for (const auto& [key, value] : doc.items()) {
      Rgb c;
      // A value that is not a well-formed colour is passed over, so its item falls back to the
      // derived colour.
      if (value.is_string() && Hex(value.get<std::string>(), c)) colors[key] = c;
    }
  }
  auto colorOf = [&colors](int id) {
    auto it = colors.find(Key(id));
    return it != colors.end() ? it->second : Derived(id);
  };

  std::vector<Document> out;
  Json palette = Doc("MaterialPalette");
  palette["Materials"] = Json::array();
  auto addMaterial = [&palette](const std::string& name, Rgb c) {
    palette["Materials"].push_back({{"Path", Material(name)}, {"Color", ColorJson(c)}});
  };
  // These materials belong to no single item, so the loops over the looks would not add them. The
  // campaign gown further down refers to Halloween/Dress by this name.
  addMaterial("Separator", {0.95f, 0.93f, 0.9f});
  addMaterial("Halloween/Dress", {0.93f, 0.45f, 0.07f});
  addMaterial("Halloween/Trim", {0.12f, 0.1f, 0.12f});

  // The pointers lead into the looks map, which must not change from here on.
  std::vector<const Look*> bodies, accessories, hairs;
  // The index is the contract: the loops below add to lists by number, and the end of Build writes
  // each number to its own file.
  Json lists[4];  // body, heel, jewel, hair
  for (Json& l : lists) {
    l = Doc("MeshResourceList");
    l["MeshResourceSerializableList"] = Json::array();
  }
  auto listEntry = [](Json& list, int id, const std::string& path) {
    list["MeshResourceSerializableList"].push_back({{"ItemId", id}, {"ResourcePath", path}});
  };

  for (const auto& [id, look] : looks) {
    const bool empty = look.shape == "none";
    // An item of shape "none" gets no palette entry, as there is nothing to paint.
    if (!empty) addMaterial(Key(id), colorOf(id));
    // Heels are left out of the three groups because the next loop picks them straight from the
    // map.
    if (look.type == "SKIN") bodies.push_back(&look);
    else if (look.type == "HAIR") hairs.push_back(&look);
    else if (look.type != "HEELS") accessories.push_back(&look);
  }

  // Heels: shoe, heel and the bare foot (which shows the body's skin) on both sides.
  for (const auto& [id, look] : looks) {
    if (look.type != "HEELS") continue;
    Json doc = Doc("HeelGroupMeshData");
    doc["ItemId"] = id;
    // A look without a height has 0 and therefore counts as a short heel; exactly 0.2 is meant to
    // be the first height that does not.
    doc["ShortHeel"] = look.heelHeight < 0.2f;
    doc["HeelMeshData"] = Json::array();
    // Two sides with three parts each give six entries per heel item.
    for (int side : {Left, Right}) {
      const std::pair<int, std::string> parts[] = {{Shoe, "Shoe/" + look.shape}, {Heel, "Heel/" + look.shape},
                                                   {ReferenceShoe, "Foot"}};
      for (const auto& [part, mesh] : parts) {
        Json e = Entry(mesh, {Key(id)});
        e["Side"] = side;
        e["HeelPart"] = part;
        // The foot alone points at a skin material, the first one; shoe and heel carry -1.
        e["SkinMaterialIndex"] = part == ReferenceShoe ? 0 : -1;
        doc["HeelMeshData"].push_back(e);
      }
    }
    // The list stores the path without folder prefix and extension, while the document gets both:
    // item 7 is listed as Wardrobe/Heel/7 and written to assets/Wardrobe/Heel/7.json. Both come
    // from this one string, so they cannot drift apart.
    const std::string path = "Wardrobe/Heel/" + Key(id);
    listEntry(lists[1], id, path);
    out.push_back({"assets/" + path + ".json", Lines(doc)});
  }

  // Accessories, the empty ones too: an empty item names its slots and draws nothing.
  for (const Look* look : accessories) {
    const bool hat = look->type == "HATS";
    Json doc = Doc(hat ? "JewelryMeshData" : "ItemGroupMeshData");
    doc["ItemId"] = look->id;
    doc["MeshData"] = Json::array();
    const bool empty = look->shape == "none";
    std::string mesh;
    if (!empty) {
      if (look->type == "BAGS") mesh = "Bag/" + look->shape;
      else if (look->type == "NECKLACE") mesh = "Necklace/" + look->shape;
      else if (look->type == "BRACELETS") mesh = "Bracelet/" + look->shape;
      else mesh = "Hat/" + look->shape;
    }
    // An empty item still gets one entry per slot, with an empty mesh path and no materials.
    for (const Slot& slot : SlotsOf(look->type))
      doc["MeshData"].push_back(ItemEntry(mesh, empty ? std::vector<std::string>{} : std::vector<std::string>{Key(look->id)},
                                          slot.side, slot.part, true));
    if (hat) {
      doc["HairCloseData"] = Json::array();
      // A hat that hides no hair keeps an empty array, so the key is present in all hat records.
      if (!look->closes.empty()) doc["HairCloseData"].push_back({{"ItemId", look->id}, {"CloseData", look->closes}});
    }
    const std::string path = "Wardrobe/Jewel/" + Key(look->id);
    listEntry(lists[2], look->id, path);
    out.push_back({"assets/" + path + ".json", Lines(doc)});
  }

  // Hair: the record names the style's template, built in the hair's colour.
  for (const Look* look : hairs) {
    Json doc = Doc("HairGroupMeshData");
    doc["ItemId"] = look->id;
    // The id is part of the template path, so two hair items of the same shape still name
    // different templates.
    doc["HairTemplate"] = std::string(kHairTemplateRoot) + look->shape + "/" + Key(look->id);
    const std::string path = "Wardrobe/Hair/" + Key(look->id);
    listEntry(lists[3], look->id, path);
    out.push_back({"assets/" + path + ".json", Lines(doc)});
  }

  // Bodies: mesh and dress, skin, the head in her skin tone, and where every accessory and hair sits on her.
  for (const Look* look : bodies) {
    const std::string skin = Key(look->id) + "/Skin";
    // The divisor must equal the number of skin tones, or the index could run past the table or
    // miss its end. Id 8 takes tone 2. The skin's name ends in /Skin, which keeps it apart from
    // the dress material, named by the id alone.
    addMaterial(skin, kSkinTones[look->id % 6]);
    Json doc = Doc("BodyMeshData");
    doc["ItemId"] = look->id;
    doc["IsMale"] = look->male;
    doc["TargetMesh"] = Mesh("Body/" + look->shape);
    doc["MeshMaterials"] = Json::array({Material(Key(look->id))});
    doc["SkinMaterial"] = Material(skin);
    // The same skin goes into both places, the shape TransferSkinMaterialToList also produces when
    // there is no second material.
    doc["SkinMaterials"] = Json::array({Material(skin), Material(skin)});
    doc["HandOpening"] = look->male ? 0.2 : 0.6;
    doc["InGameAnimator"] = kAnimator;
    doc["ShowRoomAnimator"] = kShowroomAnimator;
    Json acc = Json::array();
    // Every body carries a pose for every accessory, empty ones included. The positions come from
    // SlotsOf, as the accessory record's meshes do, so entry n of one belongs to entry n of the
    // other.
    for (const Look* item : accessories) {
      Json positions = Json::array();
      for (const Slot& slot : SlotsOf(item->type)) positions.push_back(AccessoryPose(*item, slot, look->male));
      acc.push_back({{"ItemId", item->id}, {"positionData", positions}});
    }
    doc["AccessoryPositionData"] = acc;
    Json hair = Json::array();
    // Hair sits at the holder's origin and is merely scaled: 0.92 on male bodies, unchanged on the
    // others.
    const float s = look->male ? 0.92f : 1.0f;
    for (const Look* item : hairs)
      hair.push_back({{"ItemId", item->id},
                      {"positionData",
                       Json::array({{{"Side", Middle}, {"BonePart", Head}, {"TransformSerializable", Pose(0, 0, 0, s, s, s)},
                                     {"IsChild", false}, {"ShapeKeyValues", Json::array()}}})}});
    doc["HairPositionData"] = hair;
    // The face uses the body's own skin material, so head and body share one palette entry.
    Json face = ItemEntry("Face", {skin}, Middle, Head, false);
    face["TransformSerializable"] = Pose(0, 0.66f, 0, 0.25f, 0.28f, 0.25f);
    doc["CustomAccessoryMeshData"] = Json::array({face});
    doc["DefaultHair"] = look->defaultHair;
    const std::string path = "Wardrobe/Body/" + Key(look->id);
    listEntry(lists[0], look->id, path);
    out.push_back({"assets/" + path + ".json", Lines(doc)});
  }

  // The jewel pickup's pose of every accessory; a bracelet shows as a pair.
  Json offers = Doc("JewelOfferMeshDataList");
  offers["_jewelOfferMeshData"] = Json::array();
  for (const Look* item : accessories) {
    // An empty item has no mesh to show and so is not offered.
    if (item->shape == "none") continue;
    const std::vector<Slot> slots = SlotsOf(item->type);
    // The unwidened pose is used, and just its scale is read below. The first slot is enough
    // because both bracelets have the same scale.
    const Json first = AccessoryPose(*item, slots[0], false)["TransformSerializable"];
    // The folder names repeat those of the accessory loop and must stay in step with them, or the
    // offer would show another mesh than the one worn.
    Json e = Entry(item->type == "BAGS" ? "Bag/" + item->shape
                   : item->type == "NECKLACE" ? "Necklace/" + item->shape
                   : item->type == "BRACELETS" ? "Bracelet/" + item->shape
                                               : "Hat/" + item->shape,
                   {Key(item->id)});
    e["ItemId"] = item->id;
    e["isTwoSided"] = slots.size() > 1;
    // Shown about three times its worn size, so it reads at a glance on the runway.
    const Json& sc = first["scale"];
    const float k = 3.0f;
    // The first mesh of a pair moves aside to make room for the second; a single item stays
    // centred. A round bag, worn at 0.16, is written with a scale of 0.48.
    e["position"] = Vec(slots.size() > 1 ? -0.25f : 0, 0, 0);
    e["rotation"] = Vec(0, 30, 0);
    e["scale"] = Vec(sc["x"].get<float>() * k, sc["y"].get<float>() * k, sc["z"].get<float>() * k);
    // The second pose is written for single items too, so all offers have the same keys;
    // isTwoSided tells them apart.
    e["position2"] = Vec(0.5f, 0, 0);
    e["rotation2"] = Vec(0, 30, 0);
    e["scale2"] = Vec(1, 1, 1);
    e["showroomPosition"] = Vec(0, 1.2f, 0);
    e["showroomRotation"] = Vec(0, 180, 0);
    e["showroomScale"] = Vec(1, 1, 1);
    e["showroomPosition1"] = Vec(0, 0, 0);
    e["showroomRotation1"] = Vec(0, 0, 0);
    e["showroomScale1"] = Vec(1, 1, 1);
    e["showroomPosition2"] = Vec(0.5f, 0, 0);
    e["showroomRotation2"] = Vec(0, 0, 0);
    e["showroomScale2"] = Vec(1, 1, 1);
    offers["_jewelOfferMeshData"].push_back(e);
  }

  // The Halloween campaign dresses every female body in a pumpkin gown.
  Json holder = Doc("DirectSalesBodyMeshHolder");
  holder["DirectSalesBodyMeshList"] = Json::array();
  // Male bodies get no entry. The gown replaces mesh and materials per body, so all listed bodies
  // share one mesh and one dress material.
  for (const Look* look : bodies)
    if (!look->male)
      holder["DirectSalesBodyMeshList"].push_back({{"DSType", Halloween}, {"ItemId", look->id},
                                                   {"BodyMesh", Mesh("Body/Halloween")},
                                                   {"MaterialList", Json::array({Material("Halloween/Dress")})}});

  // Without the assets folder and the extension, these six names are the paths in WardrobePaths,
  // so a rename has to be made in both places.
  out.push_back({"assets/Wardrobe/BodyMeshList.json", Lines(lists[0])});
  out.push_back({"assets/Wardrobe/HeelGroupMeshList.json", Lines(lists[1])});
  out.push_back({"assets/Wardrobe/JewelMeshList.json", Lines(lists[2])});
  out.push_back({"assets/Wardrobe/HairMeshList.json", Lines(lists[3])});
  out.push_back({"assets/Wardrobe/JewelOfferMeshDataList.json", Lines(offers)});
  out.push_back({"assets/Wardrobe/DirectSalesBodyMeshHolder.json", Lines(holder)});
  // The palette can be written only after the body loop, which is still adding skin materials to
  // it.
  out.push_back({std::string("assets/") + kPalette + ".json", Lines(palette)});
  return out;
}

}  // namespace pruxa
