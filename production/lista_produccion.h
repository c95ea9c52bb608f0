// The list window of production records of a period, the base of every production list: the
// filter band "Seleccione" (period pickers with "H", "<" and ">", the status list), the list grid
// fpLista whose row 1 is "(Nuevo)" and whose double click opens a record, the hidden print sheet
// fpRlistado, and the keys F5 (rebuild the list), F6 (print) and F7 (the list shown, exported to
// a spreadsheet file), whichever control has the focus. A list supplies its columns, how it
// fills the list and the print sheet, and what opening a row does.
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class ListaProduccion : public QWidget {
    Q_OBJECT
public:
    // `columnas`: the list's column headings; "(Nuevo)" stands in column `columna_nuevo`.
    ListaProduccion(const QString& nombre, const QString& titulo, const QStringList& columnas, int columna_nuevo,
                    QWidget* padre = nullptr);
    ~ListaProduccion() override;

    QGroupBox* fraSeleccion;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbStatus;
    VistaHoja* fpLista;
    VistaHoja* fpRlistado;  // hidden: the print sheet

    Hoja& lista() { return *lista_; }
    Hoja& listado() { return *listado_; }
    QDate desde() const;
    QDate hasta() const;
    // The chosen status; "" for "(Seleccione)" (no status filter).
    QString estado() const;
    // Data rows of the list (after "(Nuevo)").
    int filas_datos() const;

public slots:
    // F5: the list rebuilt from the filters (only "(Nuevo)" and the rows read before a failure,
    // which is shown).
    void VerReporte();
    // F6: the print sheet built from the filters and shown in the print preview; false when the
    // build failed (shown), or when the list has no printout.
    bool imprimir();
    // F7: the report sheet ("fpReporte") of a list that has one, else the list shown, to a
    // spreadsheet file; the file written, or "".
    QString exportar();
    // A double click on a row of the list (1 is "(Nuevo)"; 0 or less does nothing).
    void abrir(int fila);

protected:
    // The list's rows from row 2 on (the list holds only "(Nuevo)" when called).
    virtual void llenar_lista() = 0;
    // False for a list without a printout (F6 and imprimir then do nothing).
    virtual bool con_impresion() const { return true; }
    // False for a list whose failed refresh ends where it failed without a message.
    virtual bool avisar_fallo_lista() const { return true; }
    // The print sheet; errors are thrown.
    virtual void llenar_impresion(Hoja&) {}
    // Opening the record of a row (1: a new record).
    virtual void abrir_fila(int fila) = 0;
    // The filters of a list by warehouse, article and operator: "Período:" before the pickers,
    // "Status:", the warehouse list, the article code (Enter or F4 searches it, leaving it shows
    // its description) and the operator code (Enter looks the worker up).
    void agregar_filtros_articulo(QComboBox* almacen, QLineEdit* codigo, QLineEdit* descripcion, QLineEdit* trabajador,
                                  QLineEdit* nombre);
    // The article search for the code box; a search left without a choice empties it.
    void buscar_articulo_filtro();
    // The code box left: the article's description, kept when no article has that code.
    void articulo_filtro_dejado();
    bool eventFilter(QObject* o, QEvent* e) override;
    // The audit text of a printout ("Entró " and the caption).
    virtual void auditar_impresion();
    void limpiar_lista();
    // A click on a heading from column `desde` on sorts the rows after "(Nuevo)" ascending by
    // that column ("(Nuevo)" stays first); the heading shows the order.
    void ordenar_por_encabezado(int desde);
    // Appends a row at the end of the list and returns its number.
    int agregar_fila();
    QGridLayout* capa_filtros() { return capa_; }
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<Hoja> lista_;
    std::unique_ptr<Hoja> listado_;
    QStringList columnas_;
    int columna_nuevo_;
    QGridLayout* capa_ = nullptr;
    QLabel* lblPeriodo_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QLineEdit* descripcion_ = nullptr;
};

// Opens a form of another library by name, modal, after handing it a text in its control
// `control` and calling its slot `metodo` (each skipped when empty); the "no está disponible"
// message when no form of that name is registered. True when the form was shown.
bool abrir_formulario_produccion(const QString& nombre, const QString& control = {}, const QString& texto = {},
                                 const char* metodo = nullptr);

}  // namespace morvel
