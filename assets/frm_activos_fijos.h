// "Grupo Activos Fijos" (the groups with their accounts), "Activos Fijos" (the assets of a group
// with their depreciation schedule, its corrections through the instalment list's menu) and
// "Meses Adicionales" (further monthly instalments of an asset).
#pragma once

#include <QDate>
#include <QDialog>
#include <QWidget>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class FrmActivosFijos : public QWidget {
    Q_OBJECT
public:
    explicit FrmActivosFijos(QWidget* padre = nullptr);
    QLineEdit* txtDescrip = nullptr;
    QLineEdit* txtDebe = nullptr;
    QLineEdit* txtHaber = nullptr;
    QTreeWidget* Lista = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    void inicializar_lista();
    void cargar_grupos_activos();
    void elegir(int fila);
    void abrir_activos(int fila);

public slots:
    void Guardar();
    void Eliminar();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // the first three columns as wide as the boxes that edit them
    void anchos_de_lista();
    bool mostrada_ = false;
};

class FrmDetActFijo : public QDialog {
    Q_OBJECT
public:
    explicit FrmDetActFijo(QWidget* padre = nullptr);
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtDes = nullptr;
    QLineEdit* txtMonto = nullptr;
    QComboBox* cmbModo = nullptr;
    QDateEdit* DTPFecha = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QLineEdit* txtDebe = nullptr;
    QLineEdit* txtHaber = nullptr;
    QDateEdit* DtpAdqui = nullptr;
    QComboBox* cmbCC = nullptr;
    QLineEdit* txtajuste = nullptr;
    QLabel* lblajuste = nullptr;
    QLabel* pFoto = nullptr;
    QPushButton* cmdFoto = nullptr;
    QPushButton* cmdAmpliar = nullptr;
    QPushButton* cmdBorrar = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEli = nullptr;
    QPushButton* lblDebe = nullptr;
    QPushButton* lblHaber = nullptr;
    QPushButton* lblCC = nullptr;
    QTreeWidget* Lista = nullptr;
    QTreeWidget* Listadet = nullptr;
    QMenu* mn01 = nullptr;

    bool validar_activo_detalle();
    void inicializar_lista();
    void cargar_activos_grupo();
    void elegir(int fila);
    void mostrar_activo_fijo(const QString& codigo);
    void cargar_cuotas_depreciacion();
    void guardar();
    void eliminar();
    // The corrections of the ticked instalments.
    void marcar_no_contabilizar();
    void marcar_disponibles();
    void eliminar_seleccionados();
    void modificar_monto();
    void agregar_meses();
    // The picture file chosen and not yet stored.
    QString archivo_foto;

private:
    std::vector<QDate> fechas_marcadas() const;
    bool hay_comprobante_marcado(bool solo_marcador) const;
    void cambiar_cuenta(bool debe);
    void cambiar_centro_costo();
    void limpiar();
};

class FrmActMeses : public QDialog {
    Q_OBJECT
public:
    explicit FrmActMeses(QWidget* padre = nullptr);
    QTableWidget* fpAvanzado = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* CmdSalir = nullptr;

    void preparar_hoja_meses();
    void generar_meses_adicionales();
};

}  // namespace morvel
