<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Caption</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="+290"/>
        <source>序号</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/language.cpp" line="+153"/>
        <source>--lang 后面缺少语言（可选: %1）</source>
        <translation>--lang needs a language (choose %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的语言: %1（可选: %2）</source>
        <translation>Unsupported language: %1 (choose %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>界面语言: zh_CN 简体中文, zh_TW 繁體中文, en English（缺省取设置 ui/language，再取环境变量 QAVO_LANG，再取系统区域设置）</source>
        <translation>Language of the program: zh_CN Simplified Chinese, zh_TW Traditional Chinese, en English (default: the setting ui/language, then the variable QAVO_LANG, then the system locale)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 的翻译没有全部找到，部分文字保持原样</source>
        <translation>Not every translation for %1 was found; some texts stay untranslated</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSettings</name>
    <message>
        <location filename="../src/core/ui/settingsform.cpp" line="+92"/>
        <source>界面</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>系统默认</source>
        <translation>System default</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>下次启动时生效</source>
        <translation>Applies at the next start</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>设置已保存。新的语言在重新启动本系统后生效。</source>
        <translation>Settings saved. The new language applies when the program is started again.</translation>
    </message>
</context>
</TS>
