#pragma once

#include <vector>

#include "Classes/kit/Types.h"

/// A menu whose button fires the moment a finger comes down on it, and which lets that touch go on to the
/// other listeners. It ignores touches that start along the bottom of the screen, where a hand may rest.
class KivBeganMenu2 final : public Menu {
public:
    explicit KivBeganMenu2(const std::vector<Ref<Button>>& items) : Menu(items, /*swallows=*/false) {}

    template <class... Items>
    static Ref<KivBeganMenu2> create(Items... items) {
        return createWithItems({std::move(items)...});
    }
    /// The list ends at its first null.
    static Ref<KivBeganMenu2> createWithItems(std::vector<Ref<Button>> items);
    static Ref<KivBeganMenu2> createWithArray(const std::vector<Ref<Button>>& items);

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void expectTracking(const char* handler) const;
};
