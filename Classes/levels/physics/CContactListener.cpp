/*
 * Records a fixture pair when contact begins and removes its record when contact ends.
 */
#include "Classes/levels/physics/CContactListener.h"

#include <algorithm>

void CContactListener::BeginContact(b2Contact* contact) {
    contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void CContactListener::EndContact(b2Contact* contact) {
    const auto record =
        std::ranges::find(contacts, ContactData{contact->GetFixtureA(), contact->GetFixtureB()});
    // An end without a recorded beginning changes nothing.
    if (record != contacts.end()) contacts.erase(record);
}
