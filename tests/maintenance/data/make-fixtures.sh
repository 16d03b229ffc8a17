#!/bin/sh
# Makes the workbook fixtures of this folder. The typed-* files come from gnumeric's ssconvert
# (Debian package gnumeric), which turns the CSV into workbooks the way an office program saves
# typed cells: dates as day numbers with a date format, phones and keys as numbers. "12/20" takes
# the year of the day it is converted: the committed files were made in December 2026.
# The escape-*, long-* and many-strings files are hand-made .xlsx for the reader's refusals.
set -e
cd "$(dirname "$0")"
ssconvert typed-customers.csv typed-customers.xlsx
ssconvert -T Gnumeric_Excel:excel_biff8 typed-customers.csv typed-customers.xls
ssconvert --merge-to=typed-menu.xlsx typed-menu-1.csv typed-menu-2.csv typed-menu-3.csv
ssconvert --merge-to=typed-menu.xls -T Gnumeric_Excel:excel_biff8 typed-menu-1.csv typed-menu-2.csv typed-menu-3.csv

python3 - <<'PY'
import zipfile

MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'

def package(name, shared_strings, sheet, styles=None):
    """A one-sheet workbook from its shared-string and sheet parts (and a style part if given)."""
    with zipfile.ZipFile(name, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr('[Content_Types].xml', '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
        z.writestr('_rels/.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % REL)
        z.writestr('xl/workbook.xml', '<?xml version="1.0"?><workbook xmlns="%s" xmlns:r="%s"><sheets>'
                   '<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>' % (MAIN, REL))
        style_rel = '<Relationship Id="rId3" Type="%s/styles" Target="styles.xml"/>' % REL if styles else ''
        z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
                   '<Relationship Id="rId2" Type="%s/sharedStrings" Target="sharedStrings.xml"/>%s</Relationships>' % (REL, REL, style_rel))
        if styles:
            z.writestr('xl/styles.xml', styles)
        z.writestr('xl/sharedStrings.xml', shared_strings)
        z.writestr('xl/worksheets/sheet1.xml', sheet)

def book(name, strings, cells):
    """One sheet; strings go to the shared-string table, cells is one row of XML cells."""
    sst = ''.join('<si><t>%s</t></si>' % s for s in strings)
    package(name, '<?xml version="1.0"?><sst xmlns="%s">%s</sst>' % (MAIN, sst),
            '<?xml version="1.0"?><worksheet xmlns="%s"><sheetData><row r="1">%s</row></sheetData></worksheet>' % (MAIN, cells))

def shared(n):
    return ''.join('<c r="%s1" t="s"><v>%d</v></c>' % (chr(65 + i), i) for i in range(n))

book('escape-valid.xlsx', ['a_x000D_b', '_xD83D__xDE00_', '_x005F_x0041_'], shared(3))
book('escape-lone-high.xlsx', ['_xD800_A'], shared(1))
book('escape-lone-low.xlsx', [], '<c r="A1" t="inlineStr"><is><t>x_xDC00_</t></is></c>')
book('long-cell.xlsx', ['长' * 5000], shared(1))
book('long-inline.xlsx', [], '<c r="A1" t="inlineStr"><is><t>%s</t></is></c>' % ('x' * 3000000))
book('many-strings.xlsx', ['s%d' % i for i in range(10)], shared(10))

# The forms of cells other writers use, in a sheet whose elements carry a namespace prefix:
# rich-text runs with a phonetic guide, rows and cells without references, an empty cell,
# inline texts (in a number cell too), formula texts, booleans, errors, an exponent, a date style,
# entities and line ends.
package('cell-forms.xlsx',
        '\ufeff<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n<sst xmlns="%s" count="3">'
        '<si><t>plain</t></si>'
        '<si><r><rPr><b/><sz val="11"/></rPr><t xml:space="preserve">王 </t></r><r><t>小明</t></r><rPh sb="0" eb="1"><t>おう</t></rPh></si>'
        '<si><t>a&amp;b&#x4E2D;</t></si></sst>' % MAIN,
        '<?xml version="1.0" encoding="UTF-8"?>\n<x:worksheet xmlns:x="%s"><x:sheetData>'
        '<x:row r="1" spans="1:3"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c r="C1" t="s"><x:v>1</x:v></x:c></x:row>'
        '<x:row><x:c t="inlineStr"><x:is><x:r><x:t>in</x:t></x:r><x:r><x:t>line</x:t></x:r></x:is></x:c><x:c/>'
        '<x:c t="str"><x:f>A1</x:f><x:v>x_x000D_y</x:v></x:c><x:c><x:v>1.50</x:v></x:c></x:row>'
        '<x:row r="4"><x:c r="B4" t="b"><x:v>1</x:v></x:c><x:c r="C4" s="1"><x:v>46376</x:v></x:c><x:c r="D4" t="e"><x:v>#N/A</x:v></x:c>'
        '<x:c r="E4"><x:v>1E+3</x:v></x:c><x:c r="F4" t="s"><x:v>2</x:v></x:c></x:row>'
        '<x:row r="5"><x:c r="A5" s="1"/></x:row><!-- nothing in row 5 -->'
        '<x:row r="6"><x:c r="A6" t="inlineStr"><x:is><x:t>&lt;tag&gt; &quot;q&quot;</x:t></x:is></x:c>'
        '<x:c r="B6" t="inlineStr"><x:is><x:t>line1\r\nline2</x:t></x:is></x:c>'
        '<x:c r="C6" t="n"><x:is><x:t>inline in a number</x:t></x:is></x:c></x:row>'
        '</x:sheetData></x:worksheet>' % MAIN,
        '<?xml version="1.0"?><styleSheet xmlns="%s"><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs>'
        '</styleSheet>' % MAIN)
PY
