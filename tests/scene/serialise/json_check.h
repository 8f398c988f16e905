#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include <rapidjson/document.h>

#include "scene/serialise/json_writer.h"

/// The text a writer function produces on a pretty writer with the
/// document's two-space indent.
template <typename Write>
std::string writtenText(Write write) {
    rapidjson::StringBuffer buffer;
    Tumbra::Serialise::JsonWriter writer(buffer);
    writer.SetIndent(' ', 2);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

/// Whether Python's json module reads the text as standard JSON: its
/// extensions NaN, Infinity and -Infinity are refused.
inline bool parsesAsStandardJson(const std::string& text) {
    char path[] = "/tmp/tumbra_json_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    const std::string command =
        std::string("/usr/bin/python3.11 -c \"import json, sys\n"
                    "def refuse(name): raise ValueError(name)\n"
                    "json.load(open(sys.argv[1], encoding='utf-8'), parse_constant=refuse)\" ") +
        path;
    const int status = std::system(command.c_str());
    std::remove(path);
    return status == 0;
}

/// The text parsed by RapidJSON with its default flags; fails the test on an error.
inline rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}
