// Rows and settings the fiscal tests share: a spool folder, a client, a document with its lines
// and the software printer answering in process.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/traspaso.h"
#include "fiscal/impresora_virtual.h"
#include "fiscal/intercambio_fiscal.h"
#include "fiscal/puerto_fiscal.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>

namespace morvel::prueba::fiscal {

using namespace morvel::prueba::ventas;

// The company settings of a spool printer of `modelo`, a fresh software printer answering in
// process, and an empty fiscal folder.
inline ImpresoraVirtual& preparar_fiscal(int modelo) {
    preparar_empresa();
    AjustesEmpresa& e = empresa();
    e.empresa_impresora_fiscal = modelo;
    e.ruta_fiscal = carpeta_temporal() + QStringLiteral("/spool");
    QDir(e.ruta_fiscal + QStringLiteral("/fiscal")).removeRecursively();
    QDir().mkpath(e.ruta_fiscal + QStringLiteral("/fiscal"));
    ImpresoraVirtual& i = impresora_virtual();
    i = ImpresoraVirtual{};
    i.modelo = modelo <= 3 ? std::max(1, modelo) : 1;
    i.carpeta_reportes = carpeta_temporal();
    fijar_atencion_espera_fiscal([&i] { i.atender_carpeta(carpeta_fiscal()); });
    guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("EsperaRespuesta"), 5);
    instalar_puerto_fiscal(nullptr);
    instalar_control_fiscal(nullptr);
    traspaso() = Traspaso{};
    return i;
}

inline void linea(const QString& tipo, int numero, const QString& art, const QString& desc, const QString& letra, double porc,
                  double cantidad, double precio, double dcto = 0) {
    if (contar(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = ?"), {art}) == 0)
        articulo(art, desc, QStringLiteral("Servicio"), precio);
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dcto) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {tipo, numero, art, desc, letra, cantidad, precio, porc, dcto});
}

inline QString leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sin archivo>");
    return QString::fromLatin1(f.readAll());
}

}  // namespace morvel::prueba::fiscal
