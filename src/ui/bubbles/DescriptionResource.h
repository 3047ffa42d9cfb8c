#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace velmora {

class ContentNode;

/// One set of lines, as localization keys.
struct DescriptionData {
    std::vector<std::string> contents;

    /// A random one when the index is out of range.
    const std::string& content(int index) const;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(DescriptionData, (), (contents))

/// The line table: a set for each `UI_Description::ContentDefault`, in that order.
struct DescriptionResource {
    std::vector<DescriptionData> listData;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(DescriptionResource, (), (listData))

}  // namespace velmora
