#pragma once

#include <QByteArray>

#include <vector>

namespace Testing {

/// What a file that the app reads can hold once a download, a full disk or another program has had its way with it.
struct Damage {
    const char* name;
    QByteArray text;
};

inline QByteArray Repeated(const QByteArray& part, int times)
{
    return part.repeated(times);
}

/// Every reader of JSON must take each of these as missing data. The member names are those of the app's files, so
/// that wrong types reach the readers' own checks.
inline const std::vector<Damage>& DamagedJson()
{
    static const std::vector<Damage> damages{
        {"empty", ""},
        {"blank", " \r\n\t"},
        {"cut off", R"({"publications": [{"directory": "bio1", "title": "Zel)"},
        {"a web page", "<html><body>Bitte anmelden</body></html>"},
        {"binary", QByteArray("\xff\xfe\x00\x01\x80\xc3", 6)},
        {"a number", "42"},
        {"a list", R"([{"directory": "bio1"}])"},
        {"wrong types", R"({"publications": 7, "chapters": "x", "definitions": {"a": 1}, "contents": [3],
                            "triggerTargets": "m", "targets": [{"width": "breit"}], "Entries": {"text": 1}})"},
        {"numbers beyond range", R"({"publications": [{"directory": "bio1", "scanModeRequired": "1e999"}],
                                     "definitions": [{"chapter": 1e30}], "contents": [{"pictures": 1e300}],
                                     "arContents": [{"size": {"x": 1e300}}], "targets": [{"width": 1e300}],
                                     "Entries": [{"text": "a", "startTime": "1e999"}]})"},
        {"deeply nested lists", Repeated("[", 100'000) + Repeated("]", 100'000)},
        {"deeply nested objects", Repeated(R"({"chapters":)", 100'000) + "1" + Repeated("}", 100'000)},
        {"deeply nested and cut off", Repeated(R"({"definitions":[)", 100'000)},
    };
    return damages;
}

inline void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

} // namespace Testing
