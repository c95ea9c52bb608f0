// FrmRelGto ("Relación de Gastos"): the expense relation. The entry row above the list takes one
// article line of a supplier document; "+" stores it in the list; the toolbar's "Guardar" saves
// the relation and its purchase documents; the relation is loaded by number, annulled, marked
// paid, paid through the supplier payment form and printed on the sheet below.
#pragma once

#include "purchases/relacion_gastos.h"

#include <QList>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRelGto : public QWidget {
    Q_OBJECT
public:
    explicit FrmRelGto(QWidget* padre = nullptr);
    ~FrmRelGto() override;

    QGroupBox* fRelacion;
    QLineEdit* txtIdrel;
    QDateEdit* dtpFecRel;
    QLineEdit* txtDescrip;
    QDateEdit* DtpDeclaracion;  // may hold no date (shown blank at its minimum)
    QComboBox* cmbCC;
    QComboBox* CmbObras;
    QLabel* Label1;  // "Obras:"
    QComboBox* cmbtipodoc;
    QLineEdit *txtNrofact, *txtnrocontrol;
    QDateEdit* DTPFecha;
    QLineEdit *txtcodprov, *txtcodart, *txtdescArt, *txtCantidad, *txtPrecio;
    QComboBox* txttipoIva;
    QLineEdit *txtiIva, *txtiSubtotal, *txtiTotal, *txtTotal;
    QLabel *lblNombre, *lblDireccion;
    QLabel *lblFecha, *lblMonto, *lblFp, *lblBanco, *lblBenef;
    QPushButton *cmdAgregar, *cmdAdd, *cmdBuscar, *cmdAnt, *cmdSig, *cmdActualizar, *cmdCancelar, *cmdPagar, *cmdRet;
    QTreeWidget* Lista;
    VistaHoja* fpReporte;
    QStatusBar* Barra;

    int indice_renglon_editado = 0;  // from 1; 0: the entry row adds a line
    int id_renglon_editado = 0;

    // The list as lines, and a line into the list (used by the buttons and by tests).
    std::vector<RenglonRelacion> renglones() const;
    void agregar_renglon_lista(const RenglonRelacion& r);
    bool validar();
    bool verificar_facturas(const QString& id_rel);
    void marcar_renglon_rojo(int indice);
    void cargar_relacion_gastos(int n);
    Hoja& hoja();

public slots:
    void Guardar();
    void Eliminar();
    void imprimir();
    void agregar();          // "+"
    void nueva();            // cmdAdd
    void anterior();         // cmdAnt
    void siguiente();        // cmdSig
    void cancelar();         // cmdCancelar
    void actualizar_pagos();  // cmdActualizar
    void buscar();           // cmdBuscar
    void pagar();            // cmdPagar
    void retenciones();      // cmdRet

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fijar_modo_consulta(bool consulta);
    void limpiar();
    void limpiar_renglon_entrada();
    void totalizar_lista();
    void llenar_combos();
    // The row's IVA percentage, then its subtotal and total; `avisar`: a quantity or price that is
    // not a number is said.
    void calcular_linea(bool avisar = false);
    void buscar_articulo(bool f4 = false);
    // The article lookup on leaving the article box.
    void salir_articulo();
    void mostrar_datos_proveedor(const QString& codprov);
    void tomar_renglon(QTreeWidgetItem* item);
    int numero_relacion() const;  // 0 when the box holds no number
    EncabezadoRelacion encabezado() const;
    QList<QWidget*> entradas_;  // the entry row, one control per visible list column
    void ajustar_columnas_lista();

    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
