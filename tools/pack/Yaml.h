// Reads YAML into content trees.
#pragma once

#include "engine/assets/DataNode.h"

namespace Pack {

using Engine::ContentError;
using Engine::DataNode;

/// `file` is the name that errors give. Throws `ContentError` for bad syntax and for a key written twice.
DataNode ParseYaml(const std::string& text, const std::string& file);

}  // namespace Pack
