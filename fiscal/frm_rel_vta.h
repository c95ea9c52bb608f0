// FrmRelVta ("Relación Ventas"): a day's sales of one document type entered line by line
// against their fiscal numbers, saved as sales documents, and the day's listing.
#pragma once

#include <QDate>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Hoja;
class VistaHoja;
struct LineaRelacion;

class FrmRelVta : public QWidget {
    Q_OBJECT
public:
    explicit FrmRelVta(QWidget* padre = nullptr);
    ~FrmRelVta() override;

    QDateEdit* dtpFecRel;
    QComboBox* cmbtipodoc;
    QCheckBox* chkNro;
    QPushButton* cmdAnt;
    QPushButton* cmdSig;
    QPushButton* cmdFactura;
    QLineEdit* txtNroZ;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QLineEdit* txtcodcli;
    QLineEdit* txtTipo;
    QLabel* lblNombre;
    QLabel* lblDireccion;
    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QLineEdit* txtCantidad;
    QLineEdit* txtPrecio;
    QComboBox* txttipoIva;
    QLineEdit* txtIIva;
    QLineEdit* txtiSubtotal;
    QLineEdit* txtiTotal;
    QLineEdit* txtFactZ;
    QLineEdit* txtnroMaquina;
    QLineEdit* txtIdRenglon;
    QPushButton* cmdAgregar;
    QTreeWidget* Lista;
    QPushButton* cmdBuscar;
    QPushButton* cmdPagar;
    QPushButton* cmdCancelar;
    QStatusBar* Barra;
    VistaHoja* fpRListado;

    bool validar() const;
    void cargar_relacion_ventas(const QDate& dia);
    void ajustar_columnas_relacion();
    void preparar_siguiente_renglon();
    void agregar();
    void editar_renglon(QTreeWidgetItem* item);
    void eliminar_renglon();
    void cambiar_dia(const QDate& dia);
    void cancelar();
    // The client of the code box: true when found (its type, name and address shown).
    bool buscar_cliente();
    void buscar_articulo();
    void calcular_renglon();
    Hoja& listado() { return *listado_; }

public slots:
    void Guardar();
    void imprimir();
    void ventas_diarias();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The first showing lays the boxes out: the list's columns take their widths then.
    void showEvent(QShowEvent* e) override;

private:
    void limpiar_todo();
    // The form's own setting of the date box: no change of day follows from it.
    void fijar_dia(const QDate& dia);
    int renglon_editado_ = 0;  // 1-based; 0 none
    QDate dia_mostrado_;       // the day the box shows: the user's change to another loads it
    bool columnas_ajustadas_ = false;
    std::unique_ptr<Hoja> listado_;
};

}  // namespace morvel
