/**
 * @file    ModulYardimcilari.h
 * @brief   Owners and creation of scaffold elements by their class names,
 *          and the two-decimal comparison of the module designer.
 *
 * The class names are those the elements report and are written under:
 * "vkiElemanZelvorAnkraj", "vkiElemanZelvorBoru", "vkiElemanZelvorFlans",
 * "vkiElemanZelvorKutu", "vkiElemanZelvorSac", "vkiElemanZelvorTemel" and
 * "vkiElemanZelvorMerdiven".
 */
#ifndef ModulYardimcilari_h
#define ModulYardimcilari_h

class QString;
class vkiElemanSahibi;
class vkiElemanTaban;

/// Makes the owner (a facade, or null) the element's owner; elements of
/// other classes are left alone.
void SetElementModul(vkiElemanTaban* eleman, vkiElemanSahibi* sahip);
/// The element's owner; null for a null element or one of another class.
vkiElemanSahibi* GetElementModul(vkiElemanTaban* eleman);
/// A new, empty element of the named class with the given owner; null for
/// any other name.
vkiElemanTaban* CreateElementByClassName(const QString& sinif, vkiElemanSahibi* sahip);
/// Whether a and b agree to n decimals, each truncated toward zero.
bool SameTo(double a, double b, int n);

#endif
