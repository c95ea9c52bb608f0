// The master lists: the article list's rows and columns under its filters and the price rule, the
// price file, and the supplier and client lists with their documents, payments and article sheets.
#include "core/archivos_texto.h"
#include "core/hoja/hoja.h"
#include "masters/historial_socios.h"
#include "masters/lista_articulos.h"
#include "tests/masters/datos_listas.h"
#include "tests/masters/empresa_busqueda.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace morvel;
using namespace morvel::prueba;

class PruebaListasMaestros : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        d_ = preparar_datos_listas();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }

    void articulos_por_filtro() {
        struct Caso {
            const char* nombre;
            std::function<void(FiltroListaArticulos&)> fijar;
            QStringList codigos;
        };
        const int alm1 = d_.almacen1, alm2 = d_.almacen2, unidad = d_.unidad, clas = d_.clas_articulo;
        const std::vector<Caso> casos{
            {"todos, por código", [](auto&) {}, {"A1", "A2", "A3", "A4Ñ"}},
            {"por descripción", [](auto& f) { f.orden = 1; }, {"A4Ñ", "A2", "A3", "A1"}},
            {"activos", [](auto& f) { f.estado = 1; }, {"A1", "A3", "A4Ñ"}},
            {"inactivos", [](auto& f) { f.estado = 2; }, {"A2"}},
            // 0.001 shows as 0 with two decimals: not "with stock"; negative stock is "without".
            {"con existencia", [](auto& f) { f.existencia = 1; }, {"A1"}},
            {"sin existencia", [](auto& f) { f.existencia = 2; }, {"A2", "A3", "A4Ñ"}},
            {"existencia del almacén 2", [alm2](auto& f) { f.almacen = alm2; f.existencia = 1; }, {"A1"}},
            {"sin existencia en el almacén 1", [alm1](auto& f) { f.almacen = alm1; f.existencia = 2; }, {"A2", "A3", "A4Ñ"}},
            {"servicios", [](auto& f) { f.tipo = QStringLiteral("Servicio"); }, {"A3"}},
            {"texto en referencias", [](auto& f) { f.texto = QStringLiteral("R2"); }, {"A1"}},
            {"texto en característica", [](auto& f) { f.texto = QStringLiteral("urgente"); }, {"A3"}},
            {"sin fotos", [](auto& f) { f.sin_fotos = true; }, {"A1", "A2", "A4Ñ"}},
            {"solo compras", [](auto& f) { f.movimiento = 1; }, {"A1", "A3", "A4Ñ"}},
            {"solo ventas", [](auto& f) { f.movimiento = 2; }, {"A1", "A3"}},
            {"ventas sin cuenta contable", [](auto& f) { f.movimiento = 4; }, {"A3"}},
            {"unidad", [unidad](auto& f) { f.unidad = unidad; }, {"A1"}},
            {"clasificación", [clas](auto& f) { f.clasificacion = clas; }, {"A1"}},
        };
        Hoja h;
        for (const Caso& c : casos) {
            FiltroListaArticulos f;
            c.fijar(f);
            const int n = llenar_lista_articulos(h, f);
            QCOMPARE(h.texto(1, kFilaNuevoArticulo), QStringLiteral("(Nuevo)"));
            QVERIFY2(columna_hoja(h, 1, kPrimeraFilaArticulos) == c.codigos,
                     qPrintable(QString::fromUtf8(c.nombre) + ": " + columna_hoja(h, 1, kPrimeraFilaArticulos).join(',')));
            QCOMPARE(n, int(c.codigos.size()));
            QVERIFY(h.bloqueada(1, h.filas()));
        }
    }

    void articulos_columnas() {
        Hoja h;
        FiltroListaArticulos f;
        llenar_lista_articulos(h, f);
        QCOMPARE(h.columnas(), 8);
        QCOMPARE(h.texto(1, 1), QStringLiteral("Código"));
        QCOMPARE(h.texto(4, 1), QStringLiteral("Unidad"));
        QCOMPARE(h.texto(8, 1), QStringLiteral("Referencias"));
        const QStringList a1{"A1", "Tornillo", "Inventario", "Caja", "ACME"};
        for (int c = 1; c <= 5; ++c) QCOMPARE(h.texto(c, 3), a1[c - 1]);
        QCOMPARE(h.numero(6, 3), 10.0);
        QCOMPARE(h.numero(7, 3), 8.0);
        QCOMPARE(h.texto(8, 3), QStringLiteral("R1|R2"));
        QCOMPARE(h.texto(2, 4), QStringLiteral("**PRODUCTO INACTIVO**Martillo"));
        QCOMPARE(h.tipo(6, 4), TipoCelda::Numero);
        QCOMPARE(h.numero(6, 4), 0.0);  // no price
        QCOMPARE(h.numero(7, 4), 0.0);  // 0.001 with the company's two decimals
        QCOMPARE(h.numero(7, 6), -4.0);

        f.cuentas = f.costo = true;
        llenar_lista_articulos(h, f);
        QCOMPARE(h.columnas(), 11);
        QCOMPARE(h.texto(9, 1), QStringLiteral("CC. Ventas"));
        QCOMPARE(h.texto(10, 1), QStringLiteral("CC. Compras"));
        QCOMPARE(h.texto(11, 1), QStringLiteral("Costo"));
        QCOMPARE(h.texto(9, 3), QStringLiteral("4.1.01 Ventas nacionales"));
        QCOMPARE(h.numero(11, 3), 6.0);
        f.cuentas = false;
        f.cavidad = true;
        llenar_lista_articulos(h, f);
        QCOMPARE(h.columnas(), 9);
        QCOMPARE(h.texto(9, 1), QStringLiteral("Costo"));
        QCOMPARE(h.texto(4, 1), QStringLiteral("Cavidad"));
        QCOMPARE(h.texto(4, 3), QStringLiteral("12"));
        QCOMPARE(h.estilo(4, 3).alineacion_h, AlineacionH::Derecha);

        // The sales factor: dollar rate × factor × average cost, or with a fiscal printer the newest
        // rate × factor.
        empresa().empresa_factor = 1;
        llenar_lista_articulos(h, FiltroListaArticulos{});
        QCOMPARE(h.numero(6, 3), 40.0 * 2 * 6);
        empresa().empresa_impresora_fiscal = 1;
        llenar_lista_articulos(h, FiltroListaArticulos{});
        QCOMPARE(h.numero(6, 3), 40.0 * 2);
    }

    void archivo_de_precios() {
        const QString carpeta = carpeta_temporal() + QStringLiteral("/precios");
        QDir().mkpath(carpeta);
        FiltroListaArticulos f;
        f.estado = 1;  // the state, photo and stock filters do not apply to the file
        f.sin_fotos = true;
        f.existencia = 1;
        QString error;
        QVERIFY(generar_csv_articulos(carpeta, f, &error));
        const QString ruta = carpeta + QStringLiteral("/articulos.csv");
        QCOMPARE(ruta_archivo_precios(carpeta), ruta);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        QCOMPARE(bytes, QByteArray("A1;10,00;1,60;11,60;31/03/2025\r\n"
                                   "A2;;;;31/03/2025\r\n"
                                   "A3;50,50;8,08;58,58;31/03/2025\r\n"
                                   "A4\xD1;1,25;,20;1,45;31/03/2025\r\n"));
        archivo.close();

        // The warehouse lists the articles kept there; references are not searched.
        f = FiltroListaArticulos{};
        f.almacen = d_.almacen1;
        QCOMPARE(lineas_precios_articulos(f), QStringList{"A1;10,00;1,60;11,60;31/03/2025"});
        f = FiltroListaArticulos{};
        f.texto = QStringLiteral("R2");
        QVERIFY(lineas_precios_articulos(f).isEmpty());

        // A folder that does not exist: reported, nothing written.
        QVERIFY(!generar_csv_articulos(carpeta + QStringLiteral("/no/existe"), f, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("/no/existe/articulos.csv")));
    }

    void proveedores() {
        Hoja lista;
        QCOMPARE(cargar_lista_proveedores(lista, 0, QString()), 2);
        QCOMPARE(columna_hoja(lista, 1, kFilaNuevoLista), (QStringList{"(Nuevo)", "P001", "P002"}));
        QCOMPARE(columna_hoja(lista, 3, kPrimeraFilaLista), (QStringList{"Nacional", ""}));
        QCOMPARE(lista.texto(4, 3) + lista.texto(5, 3), QStringLiteral("J301"));
        QVERIFY(lista.columna_oculta(4) && lista.columna_oculta(5));
        // The code and the name are searched, not codprov.
        QCOMPARE(cargar_lista_proveedores(lista, 0, QStringLiteral("P00")), 0);
        QCOMPARE(cargar_lista_proveedores(lista, 0, QStringLiteral("555")), 1);
        QCOMPARE(lista.texto(1, 3), QStringLiteral("P002"));
        QCOMPARE(cargar_lista_proveedores(lista, 0, QStringLiteral("lara")), 1);
        QCOMPARE(cargar_lista_proveedores(lista, d_.clas_proveedor, QString()), 1);
        QCOMPARE(lista.texto(1, 3), QStringLiteral("P001"));

        // Documents, newest first, annulled ones too: balance = total − (paid + withheld) + credit notes.
        Hoja docs;
        QCOMPARE(cargar_documentos_proveedor(docs, QStringLiteral("P001"), QStringLiteral("(Todos)")), 3);
        QCOMPARE(columna_hoja(docs, 2, 2), (QStringList{"DC 5", "FC 101", "FC 100"}));
        QCOMPARE(columna_hoja(docs, 1, 2), (QStringList{"10/02/2025", "05/02/2025", "10/01/2025"}));
        QCOMPARE(columna_hoja(docs, 3, 2), (QStringList{"PENDIENTE", "ANULADO", "PAGADA"}));
        QCOMPARE(columna_hoja(docs, 4, 2), (QStringList{"-", "15/02/2025", "20/01/2025"}));
        QCOMPARE(docs.numero(5, 4), 1160.0);
        // "Total Doc." and "Saldo" keep the grid's default width.
        QCOMPARE(docs.ancho_columna(5), Hoja::ancho_predeterminado);
        QCOMPARE(docs.ancho_columna(6), Hoja::ancho_predeterminado);
        QCOMPARE(docs.ancho_columna(2), 14.25);
        QCOMPARE(docs.numero(6, 4), 1160.0 - (500 + 120) - 100);
        QCOMPARE(docs.numero(6, 3), 232.5 - 75);
        QCOMPARE(docs.numero(6, 2), -100.0);
        QCOMPARE(cargar_documentos_proveedor(docs, QStringLiteral("P001"), QStringLiteral("FC")), 2);
        QCOMPARE(cargar_documentos_proveedor(docs, kNuevoSocio, QStringLiteral("(Todos)")), 0);
        QCOMPARE(docs.filas(), 1);

        // Payments grouped per movement and line description, newest first, amounts of 0 left out.
        Hoja pagos;
        QCOMPARE(cargar_pagos_proveedor(pagos, QStringLiteral("P001"), QDate(), QStringLiteral("(Todos)")), 2);
        QCOMPARE(pagos.dato(1, 2).toDate(), QDate(2025, 2, 15));
        QCOMPARE(pagos.texto(2, 2), QStringLiteral("CH C9"));
        QCOMPARE(pagos.texto(3, 2), QStringLiteral("Pago FC 101 / Mercantil"));
        QVERIFY(pagos.union_en(4, 2));
        QCOMPARE(pagos.numero(5, 2), 75.0);
        QCOMPARE(pagos.texto(2, 3), QStringLiteral("TR T1"));
        QCOMPARE(pagos.numero(5, 3), 500.0);
        QCOMPARE(cargar_pagos_proveedor(pagos, QStringLiteral("P001"), QDate(2025, 1, 20), QStringLiteral("(Todos)")), 1);
        QCOMPARE(pagos.texto(2, 2), QStringLiteral("TR T1"));
        QCOMPARE(cargar_pagos_proveedor(pagos, QStringLiteral("P001"), QDate(), QStringLiteral("CH")), 1);
        QCOMPARE(pagos.texto(2, 2), QStringLiteral("CH C9"));

        // The article sheet: heading, then per article its title, heads, lines (newest first), a blank row.
        Hoja hoja;
        QCOMPARE(cargar_articulos_proveedor(hoja, QStringLiteral("P001"), QStringLiteral("Distribuidora Lara")), 2);
        QCOMPARE(hoja.columnas(), 7);
        QCOMPARE(hoja.filas(), 14);
        QCOMPARE(hoja.texto(1, 4), QStringLiteral("Información General Distribuidora Lara"));
        QCOMPARE(hoja.texto(1, 6), QStringLiteral("A1 Tornillo"));
        QVERIFY(hoja.estilo(1, 6).negrita && hoja.estilo(1, 6).tamano == 12);
        QCOMPARE(hoja.texto(1, 7), QStringLiteral("Fecha"));
        QCOMPARE(hoja.texto(7, 7), QStringLiteral("Total"));
        QCOMPARE(hoja.texto(1, 8) + ' ' + hoja.texto(2, 8), QStringLiteral("05/02/2025 FC 101"));
        const double l8[] = {2, 7, 14, 16, 16.24};
        for (int c = 3; c <= 7; ++c) QCOMPARE(hoja.numero(c, 8), l8[c - 3]);
        QCOMPARE(hoja.texto(2, 9), QStringLiteral("FC 100"));
        QCOMPARE(hoja.numero(7, 9), 69.6);
        QVERIFY(hoja.texto(1, 10).isEmpty());
        QCOMPARE(hoja.texto(1, 11), QStringLiteral("A3 Servicio técnico"));
        QCOMPARE(hoja.numero(7, 13), 50.0);
        QVERIFY(hoja.bloqueada(7, 13));
        // "(Nuevo)" names no supplier: the heading only.
        QCOMPARE(cargar_articulos_proveedor(hoja, kNuevoSocio, QString()), 0);
        QCOMPARE(hoja.filas(), 5);
    }

    void clientes() {
        Hoja lista;
        QCOMPARE(cargar_lista_clientes(lista, 0, QString()), 3);
        // Ordered by codcli; a client without one shows an empty code.
        QCOMPARE(columna_hoja(lista, 1, kPrimeraFilaLista), (QStringList{"", "00000001", "00000002"}));
        QCOMPARE(columna_hoja(lista, 2, kPrimeraFilaLista), (QStringList{"Ana Pérez", "Bodega Centro", "Comercial Andes"}));
        QCOMPARE(lista.texto(4, 3) + lista.texto(5, 3), QStringLiteral("V777"));
        QCOMPARE(cargar_lista_clientes(lista, 0, QStringLiteral("industrial")), 1);  // found in dircobro
        QCOMPARE(lista.texto(2, 3), QStringLiteral("Comercial Andes"));
        QCOMPARE(lista.texto(3, 3), QStringLiteral("Mayorista"));
        QCOMPARE(cargar_lista_clientes(lista, d_.clas_cliente, QString()), 1);

        // Documents billed to the client or naming it as the patient; balance = total − (withheld + collected).
        Hoja docs;
        QCOMPARE(cargar_documentos_cliente(docs, QStringLiteral("J"), QStringLiteral("401"), QStringLiteral("(Todos)")), 2);
        QCOMPARE(columna_hoja(docs, 2, 2), (QStringList{"FV 2", "FV 1"}));
        QCOMPARE(columna_hoja(docs, 3, 2), (QStringList{"ANULADO", "PAGADA"}));
        QCOMPARE(columna_hoja(docs, 4, 2), (QStringList{"-", "25/01/2025"}));
        QCOMPARE(docs.numero(6, 2), 33.333);  // not rounded
        QCOMPARE(docs.numero(6, 3), 116.0 - (12 + 50));
        QCOMPARE(cargar_documentos_cliente(docs, QStringLiteral("J"), QStringLiteral("401"), QStringLiteral("NC")), 0);

        // The article sheet lists only the documents billed to the client.
        Hoja hoja;
        QCOMPARE(cargar_articulos_cliente(hoja, QStringLiteral("J"), QStringLiteral("401"), QStringLiteral("Comercial Andes"), false),
                 1);
        QCOMPARE(hoja.texto(1, 4), QStringLiteral("Información General Comercial Andes"));
        QCOMPARE(hoja.filas_fijas(), 5);
        QCOMPARE(hoja.columnas(), 7);
        QCOMPARE(hoja.filas(), 9);
        QCOMPARE(hoja.texto(1, 6), QStringLiteral("A1 Tornillo"));
        QCOMPARE(hoja.texto(2, 8), QStringLiteral("FV 1"));
        QCOMPARE(hoja.numero(7, 8), 46.4);
        QCOMPARE(cargar_articulos_cliente(hoja, QStringLiteral("J"), QStringLiteral("401"), QStringLiteral("Comercial Andes"), true),
                 1);
        QCOMPARE(hoja.columnas(), 8);
        QCOMPARE(hoja.texto(8, 8), QStringLiteral("Tornillo galvanizado de tres pulgadas con cabeza hexagonal y arandela"));
        QVERIFY(hoja.estilo(8, 8).ajustar);
        QVERIFY(hoja.alto_fila(8) > Hoja::alto_predeterminado);
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosListas d_;
};

MORVEL_TEST_DB(PruebaListasMaestros)
#include "prueba_listas_maestros.moc"
