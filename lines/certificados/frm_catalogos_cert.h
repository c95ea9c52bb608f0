// The editors of the certificate catalogues: "Empresa Certificado" (FrmCertEmp), "Configurar
// Contenedor" (FrmCertCon), "Certificados Motos" (FrmCertMot), "Certificados Colores" (FrmCertCol),
// and the configuration menu that opens them (FrmCertConf).
#pragma once

#include "lines/certificados/catalogos_cert.h"

#include <QDialog>
#include <QHash>

class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmCatalogoCert : public QDialog {
    Q_OBJECT
public:
    explicit FrmCatalogoCert(CatalogoCert catalogo, QWidget* padre = nullptr);

    QTreeWidget* Lista = nullptr;  // none in the company form
    QPushButton* cmdGuardar;       // "cmdAceptar" in the company form
    QPushButton* cmdEli = nullptr;
    QPushButton* cmdSalir;

    QWidget* campo(const QString& columna) const { return campos_.value(columna); }
    void inicializar_datos();
    void cargar_catalogo();
    // Shows the entry id (0: a new one).
    void mostrar_registro(int id);
    bool guardar();
    void eliminar();

private:
    QVariantMap valores() const;
    CatalogoCert catalogo_;
    QHash<QString, QWidget*> campos_;
    int id_ = 0;
};

class FrmCertConf : public QDialog {
    Q_OBJECT
public:
    explicit FrmCertConf(QWidget* padre = nullptr);
};

}  // namespace morvel
