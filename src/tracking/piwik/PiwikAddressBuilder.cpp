/*
 * Builds the addresses that report actions to Piwik. Required arguments are checked, then the
 * parameters of the action are appended to the visitor's common part, and optional ones without a
 * value are left out. E-commerce takes several steps: AddEcommerceItem collects items until
 * GetUrlTrackEcommerce takes them all, and SetEcommerceView leaves its values in the visitor as
 * page-scope custom variables. Nothing is sent here, yet building an e-commerce address already
 * changes state.
 */
#include "tracking/piwik/PiwikAddressBuilder.h"

#include "platform/scene/Time.h"
#include "platform/storage/JsonMapping.h"

using namespace Platform;

namespace VONK::Tracking::Piwik {

using TrackerHelpers::IsBlank;

namespace {

// Callers run this before they take or change anything, so a refused call leaves the collected
// items and the last order time as they were.
void Require(bool holds, const char* complaint)
{
    if (!holds)
        throw std::invalid_argument(complaint);
}

QString WithContent(Address address, const QString& name, const QString& piece, const QString& target)
{
    return address.Escaped("&c_n=", name).UnlessBlank("&c_p=", piece).UnlessBlank("&c_t=", target);
}

} // namespace

QString PiwikAddressBuilder::GetUrlTrackPageView(const QString& documentTitle)
{
    return _visitor.GetRequest().UnlessBlank("&action_name=", documentTitle);
}

QString PiwikAddressBuilder::GetUrlTrackEvent(const QString& category, const QString& action, const QString& name,
                                              const QString& value)
{
    Require(!IsBlank(category), "You must specify an Event Category name (Music, Videos, Games...).");
    Require(!IsBlank(action), "You must specify an Event action (click, view, add...).");
    return _visitor.GetRequest()
        .Escaped("&e_c=", category)
        .Escaped("&e_a=", action)
        .UnlessBlank("&e_n=", name)
        .AsIs("&e_v=", value, !IsBlank(value));
}

QString PiwikAddressBuilder::GetUrlTrackContentImpression(const QString& contentName, const QString& contentPiece,
                                                          const QString& contentTarget)
{
    Require(!IsBlank(contentName), "You must specify a content name");
    return WithContent(_visitor.GetRequest(), contentName, contentPiece, contentTarget);
}

QString PiwikAddressBuilder::GetUrlTrackContentInteraction(const QString& interaction, const QString& contentName,
                                                           const QString& contentPiece, const QString& contentTarget)
{
    Require(!IsBlank(interaction), "You must specify a name for the interaction");
    Require(!IsBlank(contentName), "You must specify a content name");
    return WithContent(_visitor.GetRequest().Escaped("&c_i=", interaction), contentName, contentPiece, contentTarget);
}

QString PiwikAddressBuilder::GetUrlTrackSiteSearch(const QString& keyword, const QString& category,
                                                   std::optional<int> countResults)
{
    // The count is evaluated even when has_value() switches the parameter off, hence value_or. A
    // count of 0 is sent as &search_count=0, while std::nullopt leaves the parameter out, so "no
    // hits" and "hits unknown" stay distinct.
    return _visitor.GetRequest()
        .Escaped("&search=", keyword)
        .UnlessBlank("&search_cat=", category)
        .AsIs("&search_count=", QString::number(countResults.value_or(0)), countResults.has_value());
}

QString PiwikAddressBuilder::GetUrlTrackGoal(int idGoal, float revenue)
{
    return _visitor.GetRequest().AsIs("&idgoal=", QString::number(idGoal)).UnlessZero("&revenue=", revenue);
}

QString PiwikAddressBuilder::GetUrlTrackAction(const QString& actionUrl, ActionType actionType)
{
    return _visitor.GetRequest().Escaped(actionType == ActionType::Download ? "&download=" : "&link=", actionUrl);
}

void PiwikAddressBuilder::AddEcommerceItem(const QString& sku, const QString& name, const Categories& categories,
                                           double price, quint64 quantity)
{
    Require(!sku.isEmpty(), "You must specify a SKU for the Ecommerce item");
    // The array has no keys, so the order SKU, name, categories, price, quantity is all that gives
    // a value its meaning. The SKU is also the key in the collection, so setting the same one
    // again does not add a second entry.
    _ecommerceItems.Set(sku, Json::array({ToJson(sku), ToJson(name), ToJson(categories),
                                          ToJson(FormatMonetaryValue(price)), quantity}));
}

void PiwikAddressBuilder::SetEcommerceView(const QString& sku, const QString& name, const Categories& categories,
                                           double price)
{
    // The category is set even when there is none, then as an empty text. The price, SKU and name
    // below are set only under their conditions.
    const QString categoryList = categories ? QString::fromUtf8(PrintJson(ToJson(categories))) : "";
    _visitor.SetCustomVariable(CvarIndexEcommerceItemCategory, "_pkc", categoryList, Scopes::Page);
    if (price != 0)
        _visitor.SetCustomVariable(CvarIndexEcommerceItemPrice, "_pkp", FormatMonetaryValue(price), Scopes::Page);
    if (!sku.isEmpty())
        _visitor.SetCustomVariable(CvarIndexEcommerceItemSku, "_pks", sku, Scopes::Page);
    // A SKU is enough to fill the name slot: SKU "A1" with a null name stores _pks as "A1" and
    // _pkn as "".
    if (!sku.isEmpty() || !name.isEmpty())
        _visitor.SetCustomVariable(CvarIndexEcommerceItemName, "_pkn", name.isNull() ? "" : name, Scopes::Page);
}

QString PiwikAddressBuilder::GetUrlTrackEcommerce(double grandTotal, double subTotal, double tax, double shipping,
                                                  double discount)
{
    Json items = Json::array();
    // std::exchange empties the collection while the loop runs over its old content, so an item
    // goes into one address only. It is used up once the address is built, whether or not that is
    // ever sent.
    for (const auto& [sku, item] : std::exchange(_ecommerceItems, {}))
        items.push_back(item);

    // A grand total of 0 is still written; the other four amounts are dropped when they are 0.
    return _visitor.GetRequest()
        .AsIs("&idgoal=0&revenue=", FormatMonetaryValue(grandTotal))
        .UnlessZero("&ec_st=", subTotal)
        .UnlessZero("&ec_tx=", tax)
        .UnlessZero("&ec_sh=", shipping)
        .UnlessZero("&ec_dt=", discount)
        .Escaped("&ec_items=", QString::fromUtf8(PrintJson(items)), !items.empty());
}

QString PiwikAddressBuilder::GetUrlTrackEcommerceOrder(const QString& orderId, double grandTotal, double subTotal,
                                                       double tax, double shipping, double discount)
{
    Require(!orderId.isEmpty(), "You must specifiy an orderId for the Ecommerce order");
    // The address has to be built before SetLastOrderTime, so that it rests on what the visitor
    // knew before this order and not on the order's own time.
    Address address(GetUrlTrackEcommerce(grandTotal, subTotal, tax, shipping, discount));
    // An invalid QDateTime stands for "no time forced"; the clock is used then.
    const QDateTime forced = _visitor.ForcedVisitDateTime();
    _visitor.SetLastOrderTime(forced.isValid() ? forced : Time::Now());
    return address.Escaped("&ec_id=", orderId);
}

} // namespace VONK::Tracking::Piwik
