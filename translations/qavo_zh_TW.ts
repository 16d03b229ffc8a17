<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Caption</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="+290"/>
        <source>序号</source>
        <translation>序號</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/language.cpp" line="+153"/>
        <source>--lang 后面缺少语言（可选: %1）</source>
        <translation>--lang 後面缺少語言（可選: %1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的语言: %1（可选: %2）</source>
        <translation>不支援的語言: %1（可選: %2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>界面语言: zh_CN 简体中文, zh_TW 繁體中文, en English（缺省取设置 ui/language，再取环境变量 QAVO_LANG，再取系统区域设置）</source>
        <translation>介面語言: zh_CN 簡體中文, zh_TW 繁體中文, en English（預設取設定 ui/language，再取環境變數 QAVO_LANG，再取系統區域設定）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 的翻译没有全部找到，部分文字保持原样</source>
        <translation>%1 的翻譯沒有全部找到，部分文字保持原樣</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSettings</name>
    <message>
        <location filename="../src/core/ui/settingsform.cpp" line="+92"/>
        <source>界面</source>
        <translation>介面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>系统默认</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>下次启动时生效</source>
        <translation>下次啟動時生效</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>设置已保存。新的语言在重新启动本系统后生效。</source>
        <translation>設定已儲存。新的語言在重新啟動本系統後生效。</translation>
    </message>
</context>
</TS>
