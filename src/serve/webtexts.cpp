/*
 * Translates what the phone page shows into the language a request asks for. The page's script
 * texts are translated by rewriting every single-quoted literal in texts.js under the "WebPage"
 * context. The API's messages are looked up in a table that gives each text the context its
 * catalogue entry lives under. Simplified Chinese short-cuts both paths and returns the input
 * unchanged. The lists and lookup tables are built once, on first use.
 */
#include "webtexts.h"

#include "core/language.h"

#include <QHash>
#include <QRegularExpression>

namespace qavo {

namespace {

// Every quoted Chinese text of web/texts.js; test_webpage holds the two lists equal.
const char* const PageTexts[] = {
    QT_TRANSLATE_NOOP("WebPage", "桌边点单"),
    QT_TRANSLATE_NOOP("WebPage", "登录名"),
    QT_TRANSLATE_NOOP("WebPage", "密码"),
    QT_TRANSLATE_NOOP("WebPage", "登录"),
    QT_TRANSLATE_NOOP("WebPage", "正在登录…"),
    QT_TRANSLATE_NOOP("WebPage", "退出"),
    QT_TRANSLATE_NOOP("WebPage", "确定退出登录吗？"),
    QT_TRANSLATE_NOOP("WebPage", "登录已过期，请重新登录"),
    QT_TRANSLATE_NOOP("WebPage", "中午"),
    QT_TRANSLATE_NOOP("WebPage", "晚上"),
    QT_TRANSLATE_NOOP("WebPage", "本时段没有预订的台位"),
    QT_TRANSLATE_NOOP("WebPage", "预订"),
    QT_TRANSLATE_NOOP("WebPage", "开台"),
    QT_TRANSLATE_NOOP("WebPage", "%1人"),
    QT_TRANSLATE_NOOP("WebPage", "返回"),
    QT_TRANSLATE_NOOP("WebPage", "台位"),
    QT_TRANSLATE_NOOP("WebPage", "正在开台…"),
    QT_TRANSLATE_NOOP("WebPage", "本台尚未开台，开台后才能点菜"),
    QT_TRANSLATE_NOOP("WebPage", "已开台"),
    QT_TRANSLATE_NOOP("WebPage", "本台已结帐，不能再点菜"),
    QT_TRANSLATE_NOOP("WebPage", "帐单号 %1"),
    QT_TRANSLATE_NOOP("WebPage", "还没有点菜"),
    QT_TRANSLATE_NOOP("WebPage", "消费合计"),
    QT_TRANSLATE_NOOP("WebPage", "共 %1 项"),
    QT_TRANSLATE_NOOP("WebPage", "点菜"),
    QT_TRANSLATE_NOOP("WebPage", "删除"),
    QT_TRANSLATE_NOOP("WebPage", "删除“%1 ×%2”吗？"),
    QT_TRANSLATE_NOOP("WebPage", "删除成功！"),
    QT_TRANSLATE_NOOP("WebPage", "取消"),
    QT_TRANSLATE_NOOP("WebPage", "完成"),
    QT_TRANSLATE_NOOP("WebPage", "拼音快捷键"),
    QT_TRANSLATE_NOOP("WebPage", "快捷键"),
    QT_TRANSLATE_NOOP("WebPage", "全部"),
    QT_TRANSLATE_NOOP("WebPage", "没有符合的菜品"),
    QT_TRANSLATE_NOOP("WebPage", "数量"),
    QT_TRANSLATE_NOOP("WebPage", "减少"),
    QT_TRANSLATE_NOOP("WebPage", "增加"),
    QT_TRANSLATE_NOOP("WebPage", "类别"),
    QT_TRANSLATE_NOOP("WebPage", "服务员"),
    QT_TRANSLATE_NOOP("WebPage", "（不选）"),
    QT_TRANSLATE_NOOP("WebPage", "备注"),
    QT_TRANSLATE_NOOP("WebPage", "手写名称"),
    QT_TRANSLATE_NOOP("WebPage", "手写金额"),
    QT_TRANSLATE_NOOP("WebPage", "加入帐单"),
    QT_TRANSLATE_NOOP("WebPage", "已加入：%1 ×%2"),
    QT_TRANSLATE_NOOP("WebPage", "请选择消费项目!"),
    QT_TRANSLATE_NOOP("WebPage", "请选择菜品"),
    QT_TRANSLATE_NOOP("WebPage", "请输入数量"),
    QT_TRANSLATE_NOOP("WebPage", "手写金额请输入数字"),
    QT_TRANSLATE_NOOP("WebPage", "网络连接失败，请稍后再试"),
    QT_TRANSLATE_NOOP("WebPage", "服务器出错（%1）"),
    QT_TRANSLATE_NOOP("WebPage", "正在读取…"),
};

// The messages the API sends, with the context their catalogue entry is under.
struct Message {
    const char* context;
    const char* text;
};
// Only the ServeText entries are marked for extraction here; the others are plain strings whose
// entries already exist under the other contexts named beside them.
const Message Messages[] = {
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请求格式错误")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请先登录！")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请求已失效，请刷新页面后重试！")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "登录失败次数过多，请五分钟后再试！")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请求的地址不存在")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "不支持的请求方法")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请求内容过大")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "数据库操作失败，请稍后重试！")},
    {"ServeText", QT_TRANSLATE_NOOP("ServeText", "请选择服务员！")},
    // The ordering window's own messages, under the window's context.
    {"qavo::TfrmConsume", "请选择消费项目!"},
    {"qavo::TfrmConsume", "请到营业设置设置点单类别！"},
    {"qavo::TfrmConsume", "请输入数量！"},
    {"qavo::TfrmConsume", "数量不能超过9999！"},
    {"qavo::TfrmConsume", "手写金额不能超过9999999.99！"},
    {"qavo::TfrmConsume", "帐单已撤消或不存在，不能点单！"},
    {"qavo::TfrmConsume", "保存失败！"},
    {"qavo::TfrmConsume", "删除失败！"},
    {"BillMessage", "已经结过账！"},
    {"BillMessage", "点单失败！"},
    {"TPFunctionInfoObj", "您无权限操作,请与管理员联系！"},
    {"Login", "用户名或密码中不允许输入单引号,请重新输入!"},
    {"Login", "数据库登录失败"},
    {"Login", "用户名或密码错误!"},
    {"Login", "用户为无效用户!"},
};

} // namespace

QString languageOfRequest(const QByteArray& acceptLanguage)
{
    return Language::ofAcceptLanguage(QString::fromLatin1(acceptLanguage));
}

const QStringList& webPageTexts()
{
    // Built once on first call; C++ guarantees this static initialisation happens exactly once
    // even when several threads reach it together.
    static const QStringList texts = [] {
        QStringList list;
        for (const char* t : PageTexts)
            list.append(QString::fromUtf8(t));
        return list;
    }();
    return texts;
}

QByteArray translatedPageTexts(const QString& lang, const QByteArray& textsJs)
{
    // Simplified Chinese is the script's own language, so it is returned byte for byte without
    // parsing.
    if (lang == Lang::Simplified)
        return textsJs;
    // Matches one single-quoted JavaScript literal, allowing backslash escapes but no raw newline;
    // for 'a\'b' the capture is a\'b with its escape as written. Double-quoted and template
    // literals are never matched and pass through untouched.
    static const QRegularExpression quoted(QStringLiteral(R"('((?:[^'\\\n]|\\.)*)')"));
    const QString js = QString::fromUtf8(textsJs);
    QString out;
    out.reserve(js.size());
    qsizetype from = 0;
    for (auto it = quoted.globalMatch(js); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The code between the previous literal and this one is copied verbatim.
        out += QStringView(js).mid(from, m.capturedStart() - from);
        const QString source = m.captured(1);
        QString text = translateTo(lang, "WebPage", source.toUtf8().constData());
        // Back into a single-quoted JavaScript string.
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        // A raw newline would end the literal early, since the pattern above admits none inside a
        // string.
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        out += QLatin1Char('\'') + text + QLatin1Char('\'');
        from = m.capturedEnd();
    }
    // The code after the last literal, or the whole file when none matched.
    out += QStringView(js).mid(from);
    return out.toUtf8();
}

QString translatedMessage(const QString& lang, const QString& message)
{
    if (lang == Lang::Simplified)
        return message;
    // Maps each message text to its context, so a caller only needs the message. If a text were
    // listed twice, insert would keep the later context.
    static const QHash<QString, const char*> contexts = [] {
        QHash<QString, const char*> h;
        for (const Message& m : Messages)
            h.insert(QString::fromUtf8(m.text), m.context);
        return h;
    }();
    const auto it = contexts.constFind(message);
    // A text outside the table, such as a database error's own wording, is returned as it came.
    if (it == contexts.cend())
        return message;
    // The lookup uses the text's UTF-8 bytes, as QT_TRANSLATE_NOOP recorded them.
    return translateTo(lang, it.value(), message.toUtf8().constData());
}

} // namespace qavo
