#!/usr/bin/env python3
"""Writes the seed corpora of fuzz/corpus/ from the shipped files (run from the repository root after the
shipped assets change). Large lists are cut to a few entries, so every seed stays small."""
import hashlib, json, os, pathlib, shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "fuzz" / "corpus"
SEP = b"\n--\n"


def seeds(name, items):
    folder = OUT / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for data in items:
        data = data if isinstance(data, bytes) else data.encode()
        (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def text(path):
    return (ROOT / path).read_bytes()


def compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":")).encode()


def cut_levels(path, levels=2, objects=12):
    doc = json.loads(text(path))
    doc["Levels"] = doc["Levels"][:levels]
    for level in doc["Levels"]:
        level["Objects"] = level["Objects"][:objects]
    return compact(doc)


defaults = text("assets/remote/defaults.json")
config = {"tag": "b", "data": {"keys": ["level_order", "level_order_v1.0", "level_order_v0.9_os_ios",
                                        "initial_gem_amount", "character_speed", "rewarded_order"],
                               "values": ["3;1;2", "1;2;3", "2;3", "250", "1:10,2.5", None]}}
seeds("remote_config", [defaults, compact(config) + SEP + defaults,
                        compact(config) + SEP + SEP + b'{"data":{"keys":["level_order"],"values":[7]}}'])

values = [(0, "1;2;3;20"), (0, "-1; 4 ;x;2147483647"), (1, "1,5,20;10"), (1, ";-1"), (2, "508,502,504;7,17,27;47,10"),
          (3, "10,20;30,40"), (4, "1,2;3,4"), (5, "1,3.5;10,4.25"), (6, "gem_1000"), (6, "ad_3"), (6, "iap_x__2_5"),
          (7, "LEVEL_ORDER"), (7, "17"), (8, "1,2,3")]
seeds("remote_values", [bytes([pick]) + v.encode() for pick, v in values])

inventory = json.loads(text("assets/RemoteInventory/default_legacy.json"))
for key in list(inventory):
    if isinstance(inventory[key], list):
        inventory[key] = inventory[key][:3]
inventory_so = json.loads(text("assets/Inventory/InventoryData.json"))
for key in list(inventory_so):
    if isinstance(inventory_so[key], list):
        inventory_so[key] = inventory_so[key][:3]
records = [
    (0, '{"user_id":"u-1","consent_required":false,"remote_config_json":"{}","internal_config":{"min_app_version":"1.0","focus_interval":300},"mirror_data":[{"key":"a","value":"b"}],"hash":"h"}'),
    (1, '{"queue":[{"url":"http://x/v2/event","data":"{}","tryCount":2,"lastTryTS":1700000000000}]}'),
    (2, '{"url":"http://x/v2/event","data":"{\\"data\\":\\"{}\\",\\"current_session_id\\":5}","tryCount":1,"lastTryTS":0}'),
    (4, '{"platform":"android","type":"level_start","level":3,"key_string1":"k","value_string1":"v"}'),
    (5, compact(inventory).decode()),
    (6, text("assets/Progression/ProgressionLevels.json").decode()),
    (7, '{"ActiveIndex":1,"ShopDataSerializableList":[{"ShopItemId":3}]}'),
    (9, '{"Items":[1,2,3]}'), (9, "[4,5]"),
    (11, cut_levels("assets/Levels/ChallengeList.json", 1, 6).decode()),
    (12, '{"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":0}],"preWrapMode":1,"postWrapMode":2}'),
    (13, '{"colorKeys":[{"color":{"r":1,"g":0,"b":0,"a":1},"time":0}],"alphaKeys":[{"alpha":1,"time":1}],"mode":0}'),
    (14, '{"isLocked":false,"currentAdCount":2,"unlockedTimestamp":"2024"}'),
    (16, compact(inventory_so).decode()),
]
seeds("json_record", [bytes([pick]) + r.encode() for pick, r in records])

asset_types = ["AnimationCurveAsset", "AssetAddressListSo", "CameraSettings", "CameraFullConfig", "CameraConfig",
               "DirectSalesConfettiColorHolder", "WaypointSO", "CountryCodeHelper", "CustomEventEntryList",
               "EnvironmentList", "EnvironmentSet", "InventoryDataSo", "MaterialPalette", "NewCameraConfig",
               "ParticleListSo", "SoundList", "TypeToSpriteSOList", "UiDataSourceList", "WaypointContainerSO",
               "IntVar", "FloatVar", "LanguageSource"]
assets = []
seen_types = set()
for path in sorted((ROOT / "assets").rglob("*.json")):
    raw = path.read_bytes()
    if len(raw) > 24000:
        continue
    try:
        kind = json.loads(raw).get("$type", "")
    except Exception:
        continue
    if kind in seen_types and kind in ("Sounds", "NewCameraConfig", "EnvironmentSet", "MaterialPalette"):
        continue  # one of each family is enough
    seen_types.add(kind)
    pick = asset_types.index(kind) if kind in asset_types else 0
    assets.append(bytes([pick]) + raw)
assets.append(bytes([asset_types.index("LanguageSource")]) + text("assets/Localization/Terms.json")[:6000].rsplit(b"},", 1)[0] + b"}]}")
assets.append(bytes([len(asset_types)]) + b'{"layers":[{"name":"Base","states":[{"name":"Idle"}]}],"parameters":[{"name":"Run","type":"Bool"}]}')
seeds("data_asset", assets)

level_seeds = [b"\x00" + cut_levels("assets/Levels/LevelList.json"), b"\x00" + cut_levels("assets/Levels/FashionWeekList.json", 1)]
object_data = set()
for name in ("LevelList", "ChallengeList", "FashionWeekList"):
    for level in json.loads(text(f"assets/Levels/{name}.json"))["Levels"]:
        for o in level["Objects"]:
            if o.get("ObjectData"):
                object_data.add(o["ObjectData"])
for data in sorted(object_data, key=lambda d: (len(d), d))[:12] + sorted(object_data, key=len)[-3:]:
    for kind in range(10):
        level_seeds.append(bytes([0x80 + kind]) + data.encode())
seeds("level_data", level_seeds)

seeds("input_recording", [text("tests/data/level1-to-win.jsonl"), b'{"t": 0.5, "type": "move", "x": 12.5, "y": -3}\n'])
seeds("culture", [b"\x02" + s for s in [b"1,5" + SEP + b"x_v1.9", b"-12.75e-3" + SEP + b"x_v1.10", b"(42)" + SEP + b"NaN",
                                         b" Infinity " + SEP + b"true", b"12/31/2024 23:59:59" + SEP + b"yyyy-MM-dd HH:mm:ss.fff",
                                         b"2147483648" + SEP + b"\xc3\xa9\xd0\x96", b"True" + SEP + b";"]])
seeds("format", [b"{0} of {1,8:D4} {2:F3} {3} {4:N2} {5,-6}|" + SEP + b"gems",
                 b"{{literal}} {10:yyyy/MM/dd HH:mm} {11} {12} {13:F0}" + SEP + b"x", b"{0:D} {1:N0} {9:F2}"])
seeds("rich_text", [b"<b>NEW</b> <color=#FF8800>HEELS</color>!<br><size=150%>big</size>",
                    b"<i><size=40>x</size></i> <sprite=2> <sprite=\"Icons\" index=3> <sprite name=\"gem\">",
                    b"</b><color=red>open"])
items, models = text("tables/Inventory/Items.csv"), text("tables/Inventory/Models.csv")
levels, item_levels = text("tables/Progression/ProgressionLevels.csv"), text("tables/Progression/ProgressionItemLevels.csv")
head = lambda csv, n: b"\n".join(csv.splitlines()[:n]) + b"\n"
seeds("csv_tables", [b"\x00" + head(items, 8), b"\x00" + b'a,b,"c,d"\r\n1,"2,5",x\n',
                     b"\x01" + head(items, 8) + SEP + head(models, 4), b"\x02" + head(levels, 8) + SEP + head(item_levels, 8),
                     b"\x03" + text("assets/Progression/ProgressionLevels.json")[:4000]])
seeds("platform_settings", [text("assets/settings/platform.json"), b'{"analytics_endpoint":"http://127.0.0.1:1","x":1}' + SEP + b"x"])
seeds("address_table", [b'{"a":{"path":"asset","type":"TextAsset"},"b":{"path":"missing","type":"Template"}}' + SEP + b"a" + SEP + b'{"text":1}',
                        b'{"a":{"path":"asset"}}' + SEP + b"b"])
queue = b'{"queue":[{"url":"http://x/v2/event","data":"{\\"type\\":\\"a\\"}","tryCount":3,"lastTryTS":1704067000000}]}'
failed = b'{"url":"http://x/v2/event","data":"{\\"data\\":\\"{}\\",\\"current_session_id\\":1}","tryCount":1,"lastTryTS":0}'
seeds("analytics_queue", [queue + SEP + failed + SEP + records[0][1].encode() + SEP + compact(config), queue, SEP + failed])
seeds("run_options", [b"--headless\0--frames\0600\0--input\0x.jsonl", b"--seconds\0002.5\0--screenshot\0a.png\0--at\0001",
                      b"--data-dir\0d\0--remote-config\0r.json\0--record\0o.jsonl", b"--help"])
seeds("pack_catalogue", [compact(json.loads(text("assets/IapData/Default.json"))) + SEP + compact(json.loads(text("assets/IapData/PackageInfoDefault.json"))) + SEP + b"3,x,5",
                         b'{"bundlePackQueueList":[{"bundleQueueId":"featured.q","queueElements":[{"bundlePackId":"p","bundleItemList":[{"bundleItemId":"p.0.#res.crown.-7"},{"bundleItemId":"#item"}]}]}]}' + SEP + b'[{"bundleQueueId":"featured.featured.q","discount":"x"}]' + SEP + b" ,,+4,2147483648"])
