// User print layouts of document types (tipo_doc_pers): the items of a layout, their save and
// delete as the layout editor does them, the lists of system variables, and the document
// printer that prints sales documents on the layout of their type.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace morvel {

// One item of a layout (a row of tipo_doc_pers).
struct ItemFormato {
    QString tipo_doc;
    int tipo_mov = 0;        // 0 header, 1 detail, 2 footer
    QString descripcion;     // variable name (sistema) or literal text
    short sistema = 0;       // -1 system variable, 0 literal text
    double pos_x = 0;        // centimetres
    double pos_y = 0;
    int longitud = 0;
    short resaltada = 0;     // 1 bold
    double separacion = 0;
    int tamano = 10;
    QString fuente = QStringLiteral("Roman 12cpi");
    short logo = 0;
    short resumen = 0;       // -1: pos_y counts from the last detail line printed
    int limite = 0;
};

// The items of a type ordered by tipo_mov, pos_y, pos_x (of one section when tipo_mov >= 0).
std::vector<ItemFormato> items_formato(const QString& tipo_doc, int tipo_mov = -1);
// Saves the item: updates the row of its type, section, name and kind, or inserts it when
// there is none. Returns the audit action: "Modificó" or "Registró". Errors reach the caller.
QString guardar_item_formato(const ItemFormato& item);
// Deletes the row of the item's type, section, name and kind. Errors reach the caller.
void eliminar_item_formato(const QString& tipo_doc, int tipo_mov, const QString& descripcion, short sistema);

// The names offered for a system item: the columns of the print query of sales documents
// (header and footer) or of the lines query (detail, tipo_mov 1), in column order.
QStringList variables_sistema(int tipo_mov);

// The text of a numeric value on a layout: "0,00" for 0, else the mask ("###,###.00" or the
// company's amount mask) with a "0" in front of a leading "," or "." (without `cero_delante`, as the
// mask writes it: ",50").
QString texto_numero_formato(double valor, const QString& mascara, bool cero_delante = true);
// The slots of a text broken at blanks into lines of at most `longitud` characters (header and
// footer); empty when the text needs one line.
QStringList partir_en_blancos(const QString& valor, int longitud);

// Which rules a layout prints by. Grupo: a document of another company of the group, on that
// company's layout: every amount (quantities and rates too) in the company's amount mask, the
// detail's texts cut at blanks as the header's are, the amount in words of the total alone, and
// no item counted from the last detail line, cut to a limit or expanded into the currency notes.
enum class ReglasFormato { Empresa, Grupo };

// Prints the sales documents of the type numbered from `desde` to `hasta` on the type's layout,
// one page per document, on the painter (already begun on its device). A failing step shows
// the warning box with its description and the run goes on.
void imprimir_documentos_rango(QPainter& p, QPagedPaintDevice& dispositivo, const QString& tipo_doc, qlonglong desde,
                               qlonglong hasta, ReglasFormato reglas = ReglasFormato::Empresa);
// The same on the current printer (impresora_actual()), as one print job. `ignorado` plays no part.
void imprimir_documentos_rango(const QString& tipo_doc, qlonglong desde, qlonglong hasta, int ignorado,
                               ReglasFormato reglas = ReglasFormato::Empresa);

// Vertical position (cm) of the last detail cell printed of the current document.
double& ultima_y_renglones();

}  // namespace morvel
