/*
 * Helpers that act on a node through its components or its lifetime.
 */
#include "ui/utils/UIExtensions.h"

namespace Trelk::Core::inline Utils::inline UIExtensions {

void SetAlpha(const Node& node, float alpha) {
    if (!node) {
        return;
    }
    alpha = Math::Clamp01(alpha);
    // An image takes precedence: on a node with both, the text keeps its alpha.
    if (const Image image = node.GetComponent<Image>()) {
        image.SetColor(image.GetColor().WithAlpha(alpha));
    } else if (const Text text = node.GetComponent<Text>()) {
        text.SetColor(text.GetColor().WithAlpha(alpha));
    } else {
        throw std::logic_error(fmt::format("cannot set alpha on {}", node.Path()));
    }
}

void DestroyAfter(const Node& node, Seconds delay) {
    // Tied to the node's own life, so an earlier destruction ends the wait.
    After(delay, node.Life(), [node] { node.Destroy(); });
}

} // namespace Trelk::Core::inline Utils::inline UIExtensions
