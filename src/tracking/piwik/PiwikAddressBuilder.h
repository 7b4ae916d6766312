/*
 * Declares the builder of Piwik addresses, which borrows the visitor and itself holds only the
 * e-commerce items that wait for their address. The GetUrl methods return an address and leave the
 * sending to the caller. AddEcommerceItem and SetEcommerceView return nothing and prepare a later
 * address, so they have to be called before it is built.
 */
#pragma once

#include "platform/storage/Json.h"
#include "tracking/piwik/PiwikVisitor.h"

namespace VONK::Tracking::Piwik {

/// Turns each kind of action into the complete address that reports it, on the common part that the visitor gives.
class PiwikAddressBuilder {
public:
    // Slots of the page-scope custom variables that SetEcommerceView fills. A caller's own page
    // variable under one of these numbers would compete for the same slot.
    static constexpr int CvarIndexEcommerceItemPrice = 2;
    static constexpr int CvarIndexEcommerceItemSku = 3;
    static constexpr int CvarIndexEcommerceItemName = 4;
    static constexpr int CvarIndexEcommerceItemCategory = 5;

    explicit PiwikAddressBuilder(PiwikVisitor& visitor) : _visitor(visitor) {}

    using Categories = std::optional<QStringList>;

    QString GetUrlTrackPageView(const QString& documentTitle);
    QString GetUrlTrackEvent(const QString& category, const QString& action, const QString& name = {},
                             const QString& value = {});
    QString GetUrlTrackContentImpression(const QString& contentName, const QString& contentPiece,
                                         const QString& contentTarget);
    QString GetUrlTrackContentInteraction(const QString& interaction, const QString& contentName,
                                          const QString& contentPiece, const QString& contentTarget);
    QString GetUrlTrackSiteSearch(const QString& keyword, const QString& category, std::optional<int> countResults);
    QString GetUrlTrackGoal(int idGoal, float revenue);
    QString GetUrlTrackAction(const QString& actionUrl, ActionType actionType);

    /// For the next e-commerce address.
    void AddEcommerceItem(const QString& sku, const QString& name, const Categories& categories, double price,
                          quint64 quantity);
    /// For the next page view.
    void SetEcommerceView(const QString& sku, const QString& name, const Categories& categories, double price);

    QString GetUrlTrackEcommerce(double grandTotal, double subTotal, double tax, double shipping, double discount);
    // The zeros keep subtotal, tax, shipping and discount out of the address. This uses up the
    // collected items too, so an order that follows must be given its items again.
    QString GetUrlTrackEcommerceCartUpdate(double grandTotal) { return GetUrlTrackEcommerce(grandTotal, 0, 0, 0, 0); }
    QString GetUrlTrackEcommerceOrder(const QString& orderId, double grandTotal, double subTotal, double tax,
                                      double shipping, double discount);

private:
    // Not owned, so the visitor must outlive the builder. SetEcommerceView and
    // GetUrlTrackEcommerceOrder write to it.
    PiwikVisitor& _visitor;
    OrderedMap<QString, Platform::Json> _ecommerceItems;
};

} // namespace VONK::Tracking::Piwik
