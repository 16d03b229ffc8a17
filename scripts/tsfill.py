#!/usr/bin/env python3
"""Fill, merge and check Qt Linguist .ts catalogues.

  tsfill.py todo  FILE.ts               unfinished sources as TSV (context<TAB>source<TAB>) on stdout
  tsfill.py tsv   FILE.ts TSV           fill translations from TSV rows: context<TAB>source<TAB>translation
                                         (context may be '*' for any); \\n and \\t escaped in TSV
  tsfill.py opencc FILE.ts [--all]      unfinished (or all) entries: OpenCC s2twp of the source, then the
                                         term fixes of translations/zh_TW-terms.tsv; marks them finished
  tsfill.py merge FILE.ts PART.ts...    takes every finished translation of the parts into FILE for the
                                         entries FILE has (same context, source and comment); a part's
                                         unfinished, vanished or obsolete entry never replaces anything
  tsfill.py check FILE.ts...            reports unfinished / vanished / obsolete entries and placeholder
                                         mismatches (%1.. and %n); exit 1 if any
  tsfill.py keys FILE.ts                the entries lupdate keeps current (context, source, comment) as TSV
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

TERMS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations", "zh_TW-terms.tsv")


def terms():
    out = []
    with open(TERMS_FILE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            out.append((parts[0], parts[1]))
    return out


def esc(s):
    return s.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def unesc(s):
    out, i = [], 0
    while i < len(s):
        if s[i] == "\\" and i + 1 < len(s):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(s[i + 1], s[i + 1]))
            i += 2
        else:
            out.append(s[i])
            i += 1
    return "".join(out)


def load(path):
    return ET.parse(path)


def save(tree, path):
    root = tree.getroot()
    ET.indent(tree, space="    ")
    data = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(data + "\n")


def messages(tree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            yield name, m


def key(name, m):
    return (name, m.findtext("source") or "", m.findtext("comment") or "")


def status(m):
    t = m.find("translation")
    return "unfinished" if t is None else (t.get("type") or "finished")


def set_translation(m, text):
    t = m.find("translation")
    if t is None:
        t = ET.SubElement(m, "translation")
    if m.get("numerus") == "yes":
        for c in list(t):
            t.remove(c)
        t.text = None
        nf = ET.SubElement(t, "numerusform")
        nf.text = text
    else:
        t.text = text
    if "type" in t.attrib:
        del t.attrib["type"]


def text_of(m):
    t = m.find("translation")
    return tuple(nf.text or "" for nf in t.iter("numerusform")) or (t.text or "",)


def copy_translation(dst, src):
    """Puts src's finished translation (plain or numerus forms) into dst."""
    old = dst.find("translation")
    if old is not None:
        dst.remove(old)
    new = ET.SubElement(dst, "translation")
    s = src.find("translation")
    new.text = s.text
    for nf in s.iter("numerusform"):
        c = ET.SubElement(new, "numerusform")
        c.text = nf.text


def opencc(texts):
    if not texts:
        return []
    sep = "\u241e"  # a symbol s2twp leaves alone
    joined = ("\n" + sep + "\n").join(texts)
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input=joined, capture_output=True, text=True, check=True).stdout
    parts = out.split("\n" + sep + "\n")
    if len(parts) != len(texts):
        raise SystemExit("opencc changed the separators")
    fixes = terms()
    res = []
    for p in parts:
        for a, b in fixes:
            p = p.replace(a, b)
        res.append(p)
    return res


PH = re.compile(r"%(?:\d+|n|L\d+)")


def placeholders(s):
    return sorted(PH.findall(s or ""))


def problems(path):
    out = []
    for name, m in messages(load(path)):
        src = m.findtext("source") or ""
        st = status(m)
        if st in ("unfinished", "vanished", "obsolete"):
            out.append(f"{path}: {st}: {name}: {src!r}")
            continue
        t = m.find("translation")
        texts = [nf.text or "" for nf in t.iter("numerusform")] or [t.text or ""]
        for tx in texts:
            if not tx.strip():
                out.append(f"{path}: empty translation: {name}: {src!r}")
            elif placeholders(tx) != placeholders(src):
                out.append(f"{path}: placeholders differ: {name}: {src!r} -> {tx!r}")
    return out


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    cmd = sys.argv[1]
    if cmd == "todo":
        for name, m in messages(load(sys.argv[2])):
            if status(m) == "unfinished":
                print(f"{name}\t{esc(m.findtext('source') or '')}\t")
    elif cmd == "tsv":
        tree = load(sys.argv[2])
        rows = {}
        with open(sys.argv[3], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) < 3 or not parts[2]:
                    continue
                rows[(parts[0], unesc(parts[1]))] = unesc(parts[2])
        n = 0
        for name, m in messages(tree):
            src = m.findtext("source") or ""
            tr = rows.get((name, src), rows.get(("*", src)))
            if tr is not None:
                set_translation(m, tr)
                n += 1
        save(tree, sys.argv[2])
        print(f"filled {n}", file=sys.stderr)
    elif cmd == "opencc":
        tree = load(sys.argv[2])
        every = "--all" in sys.argv
        todo = [(n, m) for n, m in messages(tree) if every or status(m) == "unfinished"]
        outs = opencc([m.findtext("source") or "" for _, m in todo])
        for (_, m), o in zip(todo, outs):
            set_translation(m, o)
        save(tree, sys.argv[2])
        print(f"converted {len(todo)}", file=sys.stderr)
    elif cmd == "merge":
        tree = load(sys.argv[2])
        found, origin = {}, {}
        for part in sys.argv[3:]:
            for name, m in messages(load(part)):
                if status(m) != "finished":
                    continue
                k = key(name, m)
                # Two areas translating one text (a shared caption) differently: the later part
                # wins, and the lead hears of it.
                if k in found and text_of(found[k]) != text_of(m):
                    print(f"differs: {name}: {k[1]!r}: {text_of(found[k])!r} ({origin[k]}) / {text_of(m)!r} ({os.path.basename(part)})",
                          file=sys.stderr)
                found[k], origin[k] = m, os.path.basename(part)
        n = 0
        for name, m in messages(tree):
            p = found.get(key(name, m))
            if p is not None and status(m) not in ("vanished", "obsolete"):
                copy_translation(m, p)
                n += 1
        save(tree, sys.argv[2])
        print(f"{sys.argv[2]}: {n} translations from {len(sys.argv) - 3} parts", file=sys.stderr)
    elif cmd == "check":
        bad = [line for path in sys.argv[2:] for line in problems(path)]
        for line in bad:
            print(line)
        sys.exit(1 if bad else 0)
    elif cmd == "keys":
        for name, m in messages(load(sys.argv[2])):
            if status(m) not in ("vanished", "obsolete"):
                k = key(name, m)
                print("\t".join(esc(x) for x in k))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
