/*
 * Keeps a program-wide table from layer names to draw values. The table is built on first use with
 * "Default" in it, so layers can be defined at any time, even during static initialization.
 */
#include "engine/ui/SortingLayer.h"

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, int>& Layers() {
    static std::map<std::string, int> layers{{"Default", 0}};
    return layers;
}
}  // namespace

void SortingLayer::Define(const std::string& name, int value) {
    Layers()[name] = value;
}

int SortingLayer::Value(const std::string& name) {
    auto it = Layers().find(name);
    if (it != Layers().end()) return it->second;
    static std::set<std::string> warned;
    // insert reports true just the first time a name goes in.
    if (warned.insert(name).second) {
        Log::Warning("sorting layer \"" + name + "\" is not defined; drawing it as \"Default\"");
    }
    return 0;
}

bool SortingLayer::IsDefined(const std::string& name) {
    return Layers().count(name) > 0;
}

}  // namespace engine
