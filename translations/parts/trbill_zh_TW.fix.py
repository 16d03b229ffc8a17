#!/usr/bin/env python3
"""Hand corrections applied after `tsfill.py opencc` to trbill_zh_TW.ts (Taiwan restaurant usage).

Run again after the catalogue gains entries: python3 translations/parts/trbill_zh_TW.fix.py
"""
import pathlib
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
TS = HERE / "trbill_zh_TW.ts"

# Ordered: longer phrases first.
FIXES = [
    ("型別", "類型"),          # s2twp's programming "type"; a room's kind is 類型
    ("房臺", "房台"),
    ("臺號", "桌號"),
    ("打印出錯", "列印出錯"),
    ("保 存", "儲 存"),
    ("撤消", "撤銷"),
    ("當前", "目前"),
    ("來電預定", "電話訂位"),
    ("[預定]", "[已訂]"),
    ("已經預定", "已有訂位"),
    ("不能預定", "不能訂位"),
    ("不能再預定", "不能再訂位"),
    ("預定", "訂位"),
    ("客房", "包廂"),          # the restaurant's private rooms
    ("小票", "收據"),
    ("錄入", "輸入"),
    ("拆扣費", "折扣費"),      # the source's slip of the pen
    ("姓別", "性別"),          # likewise
    ("毫米", "公釐"),
    ("刷 新", "更 新"),
    ("快捷鍵", "快速鍵"),
    ("郵政編號", "郵遞區號"),
    ("郵編", "郵遞區號"),
    ("前次定房", "前次訂房"),
    ("本臺", "本桌"),
]
# Whole entries whose conversion reads wrong after the fixes above.
ENTRIES = {
    ("RoomChoice", "预定"): "已訂",
}


def main():
    tree = ET.parse(TS)
    changed = 0
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            t = m.find("translation")
            if t is None or t.text is None:
                continue
            text = t.text
            for a, b in FIXES:
                text = text.replace(a, b)
            text = ENTRIES.get((name, m.findtext("source")), text)
            if text != t.text:
                t.text = text
                changed += 1
    ET.indent(tree, space="    ")
    data = ET.tostring(tree.getroot(), encoding="unicode")
    TS.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + data + "\n", encoding="utf-8")
    print(f"corrected {changed}")


if __name__ == "__main__":
    main()
